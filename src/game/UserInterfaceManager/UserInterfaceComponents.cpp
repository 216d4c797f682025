/*
 * Enters the window description as an asset and the window, its animations, the controller, the
 * buttons and the safe area as components. AbstractButton is left out because its pure virtual
 * OnButtonClick means it cannot be instantiated; the concrete buttons name it as their base in
 * their own Describe where they need its description.
 */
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
    registry.RegisterAsset<WindowData>();
    registry.Register<Window>();
    registry.Register<AnimationWindow>();
    registry.Register<TweenAnimationWindow>();
    registry.Register<WindowsController>();
    registry.Register<OpenWindowButton>();
    registry.Register<SafeArea>();
    registry.Register<CloseWindowButton>();
    registry.Register<ShowWindowButton>();
}

}  // namespace Kestrel::UserInterfaceManager
