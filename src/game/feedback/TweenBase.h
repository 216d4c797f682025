#pragma once

// TweenBase: the base of every tween component.

#include <functional>
#include <type_traits>

#include "engine/data/TypeDescription.h"
#include "engine/scene/BoundEvent.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneNode.h"
#include "tween/TweenHandle.h"

namespace Kestrel {

// The base of every tween component. On Execute(straight) a derived
// component builds one tween (or sequence) of the tween library on its
// target, forwards or backwards. The base holds what they all share: the
// running tween's handle, whether it may be restarted, the completion flag
// callers poll, and the events raised at start and at completion.
//
// States: idle (completed, no tween), running, paused, rewound (paused at its
// start). Only completion of the current tween returns to idle.
//
// A derived Execute follows one contract:
//   void Execute(bool straight) override {
//       if (!BeginExecution()) return;
//       Track(Tween::LocalScale(Target(), end, _duration).SetEase(_easeType));
//   }
class TweenBase : public Engine::Component {
public:
    static void Describe(Engine::TypeDescription<TweenBase>& type);

    // Plays forwards (true) or backwards (false). The base runs only the
    // prologue; see BeginExecution.
    virtual void Execute(bool straight);
    // Back to where the current tween started, its delay included; this also
    // pauses it. The tween stays current and IsCompleted does not change.
    virtual void Stop();
    virtual void Pause();
    // The completion step; overrides clean up first, then call this one.
    virtual void OnCompleted();

    // An unset node makes Target fall back to this component's node.
    void SetTarget(Engine::SceneNode* target) { _target = target; }
    bool IsCompleted() const { return _isCompleted; }
    const Tween::TweenHandle& CurrentTween() const { return _curTween; }
    // The editor's menu action.
    void MenuExecute() { Execute(true); }

    Engine::BoundEvent OnStart;
    Engine::BoundEvent OnComplete;

protected:
    TweenBase() = default;

    // The enable handler: plays forwards when asked to on enable. Overrides
    // call this one first.
    void OnEnabled() override;

    // The prologue of Execute. False (and nothing changed) when the current
    // tween is unfinished and may not be interrupted; otherwise rewinds it,
    // clears IsCompleted, raises OnStart and answers true.
    bool BeginExecution();
    // Makes `tween` current and completes this component when it completes
    // (through the virtual OnCompleted). A replaced tween is discarded; it was
    // rewound by the prologue and is never resumed.
    void Track(Tween::TweenHandle tween);
    // The node to animate: _target, or this component's node when _target is
    // unset or destroyed (which then becomes _target).
    Engine::SceneNode& Target();
    void SetIsCompleted(bool completed) { _isCompleted = completed; }

    // A tween callback that calls `method` on this component, and does
    // nothing once the component has been destroyed (tweens may outlive it).
    template <class Self>
        requires std::is_base_of_v<TweenBase, Self>
    std::function<void()> CallbackTo(void (Self::*method)()) {
        return [self = Engine::Handle<TweenBase>(this), method] {
            if (TweenBase* component = self.Get()) (static_cast<Self*>(component)->*method)();
        };
    }

    bool _canBeInterrupted = true;
    bool _executeOnEnable = false;
    Tween::TweenHandle _curTween;
    Engine::Handle<Engine::SceneNode> _target;

private:
    bool _isCompleted = true;
};

}  // namespace Kestrel
