#pragma once

// Scales its own node to a target scale, looping (a breathing hint).

#include "engine/data/TypeDescription.h"
#include "engine/math/Vec3.h"
#include "engine/scene/SceneNode.h"  // TweenBase::SetTarget needs the complete node
#include "game/feedback/TweenBase.h"
#include "tween/Easing.h"
#include "tween/LoopMode.h"

namespace Kestrel {

// Both directions tween the own node's local scale to _targetScale,
// _loopCount times (-1: for ever) with _loopType.
class ScaleLoopTween : public TweenBase {
public:
    static void Describe(Engine::TypeDescription<ScaleLoopTween>& type);

    void Execute(bool straight) override;

private:
    float _duration = 0;
    Tween::Easing _easeType = Tween::Easing::Unset;
    Engine::Vec3 _targetScale{};
    Tween::LoopMode _loopType = Tween::LoopMode::Restart;
    int _loopCount = -1;
};

}  // namespace Kestrel
