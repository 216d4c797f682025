#pragma once

// A window animation played by the animation-state controller on the window's node.

#include <functional>
#include <string>

#include "engine/animation/AnimationStateController.h"
#include "engine/data/TypeDescription.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "game/UserInterfaceManager/IWindowAnimation.h"

namespace Kestrel::UserInterfaceManager {

// Opening sets the controller's boolean animOpenKey; closing clears it and
// calls its action closeAnimTime seconds of real time later (the game's time
// scale does not slow it). Deactivating the node during that wait stops it:
// the action is then never called.
class AnimationWindow : public Engine::Component, public IWindowAnimation {
public:
    static void Describe(Engine::TypeDescription<AnimationWindow>& type);

    void OpenWindow() override;
    void CloseWindow(std::function<void()> action) override;

protected:
    void OnCreated() override;
    void OnEnabled() override;

private:
    Engine::Routine CallAfterClosing(std::function<void()> action);

    std::string animOpenKey = "IsOpen";
    float closeAnimTime = 0;
    Engine::Handle<Engine::AnimationStateController> anim;
};

}  // namespace Kestrel::UserInterfaceManager
