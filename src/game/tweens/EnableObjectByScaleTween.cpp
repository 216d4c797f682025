/*
 * Shows and hides a node by tweening its local scale, with the node's own active flag deciding
 * whether a request counts. _enabled changes as soon as a request is accepted, while the flag
 * follows the animation: it is set before growing and cleared by HideEnded after shrinking. Both
 * paths drop the old tween, raise OnStarted, then store the new one in _curTween.
 */
#include "game/tweens/EnableObjectByScaleTween.h"

#include "engine/scene/Handle.h"
#include "engine/scene/SceneNode.h"
#include "tween/NodeTweens.h"

namespace Kestrel {

void EnableObjectByScaleTween::Describe(Engine::TypeDescription<EnableObjectByScaleTween>& type) {
    type.Field("_duration", &EnableObjectByScaleTween::_duration);
    type.Field("_targetScale", &EnableObjectByScaleTween::_targetScale);
    type.Field("_easingTypeOnEnable", &EnableObjectByScaleTween::_easingTypeOnEnable);
    type.Field("_easingTypeOnDisable", &EnableObjectByScaleTween::_easingTypeOnDisable);
    type.Field("OnStarted", &EnableObjectByScaleTween::OnStarted);
    type.Field("OnCompleted", &EnableObjectByScaleTween::OnCompleted);
    type.Operation("EnableObject", &EnableObjectByScaleTween::EnableObject);
    type.Operation("DisableObject", &EnableObjectByScaleTween::DisableObject);
}

// Takes the node's own flag, not the state of its parents, to match the tests in EnableObject and
// DisableObject.
void EnableObjectByScaleTween::OnCreated() { _enabled = GetNode().IsActiveSelf(); }

void EnableObjectByScaleTween::RewindCurrent() {
    if (!_curTween.IsValid()) return;
    _curTween.Rewind();
    _curTween.Kill();  // rewound for good: it is never resumed
}

void EnableObjectByScaleTween::EnableObject() {
    Engine::SceneNode& node = GetNode();
    if (node.IsActiveSelf()) return;
    _enabled = true;
    node.SetActive(true);
    node.SetLocalScale(Engine::Vec3::Zero());
    RewindCurrent();
    // Raised before the new tween exists, so a handler cannot observe it through IsPlaying().
    OnStarted.Raise();
    auto self = Engine::Handle<EnableObjectByScaleTween>(this);
    _curTween = Tween::LocalScale(node, _targetScale, _duration).SetEase(_easingTypeOnEnable).OnComplete([self] {
        if (auto* component = self.Get()) component->OnCompleted.Raise();
    });
}

void EnableObjectByScaleTween::DisableObject() {
    Engine::SceneNode& node = GetNode();
    // The node stays active while it shrinks, so a second call passes this test, restarts the
    // shrink and raises OnStarted again.
    if (!node.IsActiveSelf()) return;
    // False from the start of the hide, so IsObjectEnabled() and the node's active flag differ
    // until HideEnded.
    _enabled = false;
    RewindCurrent();
    OnStarted.Raise();
    auto self = Engine::Handle<EnableObjectByScaleTween>(this);
    _curTween = Tween::LocalScale(node, Engine::Vec3::Zero(), _duration)
                    .SetEase(_easingTypeOnDisable)
                    .OnComplete([self] {
                        if (auto* component = self.Get()) component->HideEnded();
                    });
}

void EnableObjectByScaleTween::HideEnded() {
    GetNode().SetActive(false);
    OnCompleted.Raise();
}

}  // namespace Kestrel
