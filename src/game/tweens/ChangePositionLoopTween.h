#pragma once

// Moves its own node back and forth (or round) to a local position, for ever.

#include "engine/data/TypeDescription.h"
#include "engine/math/Vec3.h"
#include "engine/scene/SceneNode.h"  // TweenBase::SetTarget needs the complete node
#include "game/feedback/TweenBase.h"
#include "tween/Easing.h"
#include "tween/LoopMode.h"

namespace Kestrel {

// Both directions tween the own node's local position to _targetPosition,
// looping endlessly with _loopType: it never completes.
class ChangePositionLoopTween : public TweenBase {
public:
    static void Describe(Engine::TypeDescription<ChangePositionLoopTween>& type);

    void Execute(bool straight) override;

private:
    Engine::Vec3 _targetPosition{};
    Tween::LoopMode _loopType = Tween::LoopMode::Restart;
    float _duration = 0;
    Tween::Easing _easeType = Tween::Easing::Unset;
};

}  // namespace Kestrel
