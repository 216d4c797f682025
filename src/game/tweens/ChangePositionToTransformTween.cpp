/*
 * Starts a one-time move to a position read from another node, leaving the admission of the run
 * and the tracking of the tween to TweenBase.
 */
#include "game/tweens/ChangePositionToTransformTween.h"

#include "tween/NodeTweens.h"

namespace Kestrel {

void ChangePositionToTransformTween::Describe(Engine::TypeDescription<ChangePositionToTransformTween>& type) {
    type.Inherits<TweenBase>();
    type.Field("target", &ChangePositionToTransformTween::target);
    type.Field("_duration", &ChangePositionToTransformTween::_duration);
    type.Field("_easeType", &ChangePositionToTransformTween::_easeType);
}

void ChangePositionToTransformTween::Execute(bool) {
    Engine::SceneNode* destination = target.Get();
    // Tested before BeginExecution, so a call without a living target never reaches the base
    // class.
    if (!destination) return;
    if (!BeginExecution()) return;
    Track(Tween::Move(GetNode(), destination->GetPosition(), _duration).SetEase(_easeType));
}

}  // namespace Kestrel
