#pragma once

// The punch PushPositionTween and PushRotationTween share, over the node tween that punches.

#include "engine/math/Vec3.h"
#include "engine/scene/SceneNode.h"  // TweenBase::SetTarget needs the complete node
#include "game/feedback/TweenBase.h"
#include "tween/Easing.h"
#include "tween/NodeTweens.h"
#include "tween/PunchSettings.h"

namespace Kestrel {

// Both directions punch the own node by _pushDelta with Punch, with
// _bounceCount swings and _elasticity; it ends where it began. Each
// component declares its own fields (their order is its file format).
template <Tween::TweenHandle (*Punch)(Engine::SceneNode&, const Engine::Vec3&, float, const Tween::PunchSettings&)>
class OwnNodePunchTween : public TweenBase {
public:
    void Execute(bool) override {
        if (!BeginExecution()) return;
        Track(Punch(GetNode(), _pushDelta, _duration, {_bounceCount, _elasticity, false}).SetEase(_easeType));
    }

protected:
    float _duration = 0;
    Tween::Easing _easeType = Tween::Easing::Unset;
    Engine::Vec3 _pushDelta{};
    int _bounceCount = 1;
    float _elasticity = 1;
};

}  // namespace Kestrel
