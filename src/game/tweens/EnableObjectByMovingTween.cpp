/*
 * Slides a node in and out of view by tweening its local position. Move drives both directions: it
 * discards the previous slide, stores a new one in _curTween and raises OnStarted, while the
 * completion callbacks raise OnCompleted. Activation comes before the slide in, and deactivation
 * waits for the end of the slide out.
 */
#include "game/tweens/EnableObjectByMovingTween.h"

#include "engine/scene/Handle.h"
#include "engine/scene/SceneNode.h"
#include "tween/NodeTweens.h"

namespace Kestrel {

void EnableObjectByMovingTween::Describe(Engine::TypeDescription<EnableObjectByMovingTween>& type) {
    type.Field("_duration", &EnableObjectByMovingTween::_duration);
    type.Field("_overridePositionAtStart", &EnableObjectByMovingTween::_overridePositionAtStart);
    type.Field("_startPosition", &EnableObjectByMovingTween::_startPosition);
    type.Field("_endPosition", &EnableObjectByMovingTween::_endPosition);
    type.Field("_easingTypeOnEnable", &EnableObjectByMovingTween::_easingTypeOnEnable);
    type.Field("_easingTypeOnDisable", &EnableObjectByMovingTween::_easingTypeOnDisable);
    type.Field("_playOnEnable", &EnableObjectByMovingTween::_playOnEnable);
    type.Field("OnStarted", &EnableObjectByMovingTween::OnStarted);
    type.Field("OnCompleted", &EnableObjectByMovingTween::OnCompleted);
    type.Operation("MoveIn", &EnableObjectByMovingTween::MoveIn);
    type.Operation("MoveOut", &EnableObjectByMovingTween::MoveOut);
}

void EnableObjectByMovingTween::OnCreated() {
    if (_overridePositionAtStart) GetNode().SetLocalPosition(_startPosition);
}

void EnableObjectByMovingTween::OnEnabled() {
    // OnEnabled can run inside Move's own SetActive(true); _moving is true then, which stops a
    // nested Move.
    if (_playOnEnable && !_moving) Move(true);
}

void EnableObjectByMovingTween::Move(bool straight) {
    if (_curTween.IsValid()) {
        // Puts the node back where the previous slide began, so a slide out starts from there and
        // not from the point of interruption.
        _curTween.Rewind();
        _curTween.Kill();  // rewound for good: it is never resumed
    }
    Engine::SceneNode& node = GetNode();
    auto self = Engine::Handle<EnableObjectByMovingTween>(this);
    if (straight) {
        // Placed before activation, so the node does not become active at its old position.
        if (_overridePositionAtStart) node.SetLocalPosition(_startPosition);
        _moving = true;
        node.SetActive(true);
        _moving = false;
        _curTween = Tween::LocalMove(node, _endPosition, _duration).SetEase(_easingTypeOnEnable).OnComplete([self] {
            if (auto* component = self.Get()) component->SlideInEnded();
        });
    } else {
        _curTween = Tween::LocalMove(node, _startPosition, _duration).SetEase(_easingTypeOnDisable).OnComplete([self] {
            if (auto* component = self.Get()) component->SlideOutEnded();
        });
    }
    // Raised after _curTween is set, so a handler that reads CurrentTween() gets the new slide.
    OnStarted.Raise();
}

void EnableObjectByMovingTween::SlideInEnded() { OnCompleted.Raise(); }

void EnableObjectByMovingTween::SlideOutEnded() {
    // Deactivated first, so OnCompleted handlers find the node's own active flag already cleared.
    GetNode().SetActive(false);
    OnCompleted.Raise();
}

}  // namespace Kestrel
