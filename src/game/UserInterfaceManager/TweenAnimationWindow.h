#pragma once

// A window animation made of tween components: forwards to open, backwards to close.

#include <functional>
#include <vector>

#include "engine/data/TypeDescription.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "game/UserInterfaceManager/IWindowAnimation.h"

namespace Kestrel {
class TweenBase;
}

namespace Kestrel::UserInterfaceManager {

// Opening (also each time the node is enabled) executes every tween
// forwards, in order; closing executes them backwards and calls its action
// once every tween reports IsCompleted, checked once per frame (no tweens:
// at once). A tween whose backward run loops for ever keeps the window from
// ever closing. Deactivating the node during the wait stops it: the action is
// then never called.
class TweenAnimationWindow : public Engine::Component, public IWindowAnimation {
public:
    static void Describe(Engine::TypeDescription<TweenAnimationWindow>& type);

    void OpenWindow() override;
    void CloseWindow(std::function<void()> action) override;

    const std::vector<Engine::Handle<TweenBase>>& Tweens() const { return tweens; }
    void SetTweens(std::vector<Engine::Handle<TweenBase>> list) { tweens = std::move(list); }

protected:
    void OnEnabled() override;

private:
    bool AllCompleted() const;
    Engine::Routine CallWhenCompleted(std::function<void()> action);

    std::vector<Engine::Handle<TweenBase>> tweens;
};

}  // namespace Kestrel::UserInterfaceManager
