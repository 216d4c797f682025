#pragma once

// Shows its node by sliding it in, and hides it by sliding it out and deactivating it.

#include "engine/data/TypeDescription.h"
#include "engine/math/Vec3.h"
#include "engine/scene/BoundEvent.h"
#include "engine/scene/Component.h"
#include "tween/Easing.h"
#include "tween/TweenHandle.h"

namespace Kestrel {

// Move(true) activates the node and slides its local position from where it
// is (from _startPosition with the override) to _endPosition; Move(false)
// slides it back to _startPosition and then deactivates it. Each Move first
// rewinds the previous slide, so hiding and showing again in a hurry never
// deactivates the node. OnStarted is raised when a slide starts, OnCompleted
// when it ends. With _playOnEnable it slides in each time it is enabled.
class EnableObjectByMovingTween : public Engine::Component {
public:
    static void Describe(Engine::TypeDescription<EnableObjectByMovingTween>& type);

    void Move(bool straight);
    // Bindable forms of Move(true) and Move(false).
    void MoveIn() { Move(true); }
    void MoveOut() { Move(false); }

    const Tween::TweenHandle& CurrentTween() const { return _curTween; }

    Engine::BoundEvent OnStarted;
    Engine::BoundEvent OnCompleted;

protected:
    void OnCreated() override;
    void OnEnabled() override;

private:
    void SlideInEnded();
    void SlideOutEnded();

    float _duration = 0;
    bool _overridePositionAtStart = true;
    Engine::Vec3 _startPosition{};
    Engine::Vec3 _endPosition{};
    Tween::Easing _easingTypeOnEnable = Tween::Easing::Unset;
    Tween::Easing _easingTypeOnDisable = Tween::Easing::Unset;
    bool _playOnEnable = false;
    Tween::TweenHandle _curTween;
    bool _moving = false;  // Move activates the node: its enabling must not start a second slide
};

}  // namespace Kestrel
