#pragma once

// Turns the target between two rotations, looping.

#include "engine/data/TypeDescription.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "engine/scene/SceneNode.h"  // TweenBase::SetTarget needs the complete node
#include "game/feedback/TweenBase.h"
#include "tween/Easing.h"
#include "tween/LoopMode.h"

namespace Kestrel {

// Forwards to the rotation of _endValue, backwards to that of _startValue
// (Euler degrees), _loopCount times (-1: for ever) with _loopType either way.
// With the override the target starts at _startValue from its creation and
// each run first jumps to its own start.
class RotationLoopTween : public TweenBase {
public:
    static void Describe(Engine::TypeDescription<RotationLoopTween>& type);

    void Execute(bool straight) override;

protected:
    void OnCreated() override;

private:
    float _duration = 0;
    Tween::Easing _easeType = Tween::Easing::Unset;
    bool _overrideRotationAtStart = true;
    Engine::Vec3 _startValue{};
    Engine::Vec3 _endValue{};
    Tween::LoopMode _loopType = Tween::LoopMode::Restart;
    int _loopCount = -1;
    Engine::Quat _start{};
    Engine::Quat _end{};
    Engine::Quat _targetQuaternion{};
};

}  // namespace Kestrel
