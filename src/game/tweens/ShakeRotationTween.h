#pragma once

// Shakes its own node's rotation a number of times, with a pause between shakes.

#include "engine/data/TypeDescription.h"
#include "engine/math/Vec3.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/SceneNode.h"  // TweenBase::SetTarget needs the complete node
#include "game/feedback/TweenBase.h"
#include "tween/Easing.h"

namespace Kestrel {

// Each Execute shakes the own node's local rotation once (strength in Euler
// degrees). When a shake ends, the shake count goes up; once it reaches
// _loopCount (-1: never) the component completes, otherwise, while the node
// is active, it executes again after _delayBetweenLoop seconds (raising
// OnStart again). The count covers the component's whole life: after one run
// has completed, each further Execute plays one shake and completes.
class ShakeRotationTween : public TweenBase {
public:
    static void Describe(Engine::TypeDescription<ShakeRotationTween>& type);

    void Execute(bool straight) override;

    int ShakesPlayed() const { return _currLoopCount; }

private:
    void ShakeEnded();
    Engine::Routine ShakeAgainLater();

    float _duration = 0;
    Tween::Easing _easeType = Tween::Easing::Unset;
    Engine::Vec3 _strength{};
    int _bounceCount = 1;
    int _loopCount = 1;
    float _delayBetweenLoop = 1;
    float _randomness = 1;
    bool _fadeOut = true;
    int _currLoopCount = 0;
};

}  // namespace Kestrel
