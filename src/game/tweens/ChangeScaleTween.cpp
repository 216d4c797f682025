/*
 * Tweens the target's local scale between two stored values. OnCreated may first replace the
 * target value with the node's own scale; Execute then picks the end by direction and passes the
 * tween to Track.
 */
#include "game/tweens/ChangeScaleTween.h"

#include "tween/NodeTweens.h"

namespace Kestrel {

void ChangeScaleTween::Describe(Engine::TypeDescription<ChangeScaleTween>& type) {
    type.Inherits<TweenBase>();
    type.Field("_overrideCurrentScale", &ChangeScaleTween::_overrideCurrentScale);
    type.Field("_startScale", &ChangeScaleTween::_startScale);
    type.Field("_setCurrentAsTarget", &ChangeScaleTween::_setCurrentAsTarget);
    type.Field("_targetScale", &ChangeScaleTween::_targetScale);
    type.Field("_duration", &ChangeScaleTween::_duration);
    type.Field("_easeType", &ChangeScaleTween::_easeType);
}

void ChangeScaleTween::OnCreated() {
    // Must come before the override below: with a node at scale 1 and _startScale 0, the reverse
    // order would record 0 as the target and both ends would be equal.
    if (_setCurrentAsTarget) _targetScale = Target().GetLocalScale();
    if (_overrideCurrentScale) Target().SetLocalScale(_startScale);
}

void ChangeScaleTween::Execute(bool straight) {
    if (!BeginExecution()) return;
    Engine::SceneNode& target = Target();
    // Jumps to the end opposite the one tweened to, so the run covers the full range.
    if (_overrideCurrentScale) target.SetLocalScale(straight ? _startScale : _targetScale);
    const Engine::Vec3& end = straight ? _targetScale : _startScale;
    Track(Tween::LocalScale(target, end, _duration).SetEase(_easeType));
}

}  // namespace Kestrel
