#pragma once

// Turns the target to one rotation forwards and to another backwards.

#include "engine/data/TypeDescription.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "engine/scene/SceneNode.h"  // TweenBase::SetTarget needs the complete node
#include "game/feedback/TweenBase.h"
#include "tween/Easing.h"

namespace Kestrel {

// Forwards to the rotation of _targetValue, backwards to that of _startValue
// (Euler degrees), from wherever the target is. With _overrideAtStart the
// target is put at _startValue at the first frame.
class RotationTween : public TweenBase {
public:
    static void Describe(Engine::TypeDescription<RotationTween>& type);

    void Execute(bool straight) override;

protected:
    void OnCreated() override;
    void OnFirstFrame() override;

private:
    void TakeRotations();

    float _duration = 0;
    Tween::Easing _easeType = Tween::Easing::Unset;
    bool _overrideAtStart = false;
    Engine::Vec3 _startValue{};
    Engine::Vec3 _targetValue{};
    Engine::Quat _start{};
    Engine::Quat _end{};
    Engine::Quat _targetQuaternion{};
};

}  // namespace Kestrel
