#pragma once

// Shows its node by growing it from nothing, and hides it by shrinking it away and deactivating it.

#include "engine/data/TypeDescription.h"
#include "engine/math/Vec3.h"
#include "engine/scene/BoundEvent.h"
#include "engine/scene/Component.h"
#include "tween/Easing.h"
#include "tween/TweenHandle.h"

namespace Kestrel {

// EnableObject() on an inactive node activates it at scale zero and grows it
// to _targetScale; DisableObject() on an active node shrinks it to zero and
// then deactivates it. Either does nothing when the node already is as asked
// (so EnableObject during a running hide does nothing: the node is still
// active). Each first rewinds the previous tween.
class EnableObjectByScaleTween : public Engine::Component {
public:
    static void Describe(Engine::TypeDescription<EnableObjectByScaleTween>& type);

    void EnableObject();
    void DisableObject();
    // Whether its tween exists and is playing.
    bool IsPlaying() const { return _curTween.IsPlaying(); }
    bool IsObjectEnabled() const { return _enabled; }

    Engine::BoundEvent OnStarted;
    Engine::BoundEvent OnCompleted;

protected:
    void OnCreated() override;

private:
    void RewindCurrent();
    void HideEnded();

    float _duration = 0;
    Engine::Vec3 _targetScale{1, 1, 1};
    Tween::Easing _easingTypeOnEnable = Tween::Easing::Unset;
    Tween::Easing _easingTypeOnDisable = Tween::Easing::Unset;
    Tween::TweenHandle _curTween;
    bool _enabled = false;
};

}  // namespace Kestrel
