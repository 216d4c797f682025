#include "game/UserInterfaceManager/UserInterfaceComponents.h"

#include "engine/data/ComponentTypeRegistry.h"
#include "game/UserInterfaceManager/AnimationWindow.h"
#include "game/UserInterfaceManager/CloseWindowButton.h"
#include "game/UserInterfaceManager/OpenWindowButton.h"
#include "game/UserInterfaceManager/SafeArea.h"
#include "game/UserInterfaceManager/ShowWindowButton.h"
#include "game/UserInterfaceManager/TweenAnimationWindow.h"
#include "game/UserInterfaceManager/Window.h"
#include "game/UserInterfaceManager/WindowData.h"
#include "game/UserInterfaceManager/WindowsController.h"

namespace Kestrel::UserInterfaceManager {

void RegisterUserInterfaceComponents(Engine::ComponentTypeRegistry& registry) {
    registry.RegisterAsset<WindowData>("WindowData");
    registry.Register<Window>("Window");
    registry.Register<AnimationWindow>("AnimationWindow");
    registry.Register<TweenAnimationWindow>("TweenAnimationWindow");
    registry.Register<WindowsController>("WindowsController");
    registry.Register<OpenWindowButton>("OpenWindowButton");
    registry.Register<CloseWindowButton>("CloseWindowButton");
    registry.Register<ShowWindowButton>("ShowWindowButton");
    registry.Register<SafeArea>("SafeArea");
}

}  // namespace Kestrel::UserInterfaceManager
