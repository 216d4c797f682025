#pragma once

// The quarter turn a vehicle pivots through before it drives across its old axis.

#include "engine/core/CallbackList.h"
#include "engine/data/TypeDescription.h"
#include "engine/math/Vec3.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneNode.h"  // TweenBase::SetTarget needs the complete node
#include "game/feedback/TweenBase.h"
#include "tween/Easing.h"
#include "tween/TweenSequence.h"

namespace Kestrel {

// The quarter turn with which a vehicle pivots before it drives across its
// old axis: the target's orientation and its position about its parent's
// origin rotate together, like a car drifting through a corner.
//
// A turn manages its own sequence: it raises no OnStart, leaves IsCompleted
// true and the base's current tween empty (Stop and Pause do not reach it);
// its end raises OnComplete.
class DriftTween : public TweenBase {
public:
    static void Describe(Engine::TypeDescription<DriftTween>& type);

    // Raised with the angle when a turn starts, before its tweens are built.
    Engine::CallbackList<float> onTurn = Engine::CallbackList<float>::WithEmptySubscriber();

    // Degrees about the up axis; positive turns forward towards right.
    void Turn(float turnAngle);
    void Execute(bool straight) override;
    void TurnRight() { Turn(90); }
    void TurnLeft() { Turn(-90); }
    void SetTime(float duration) { _duration = duration; }

    Engine::SceneNode& RotatableTransform() { return Target(); }
    float Duration() const { return _duration; }
    bool IsTurning() const;

    // Setup from code.
    void SetBugRotatableTile(Engine::SceneNode* node) { _bugRotatableTile = node; }
    void SetCanBeInterrupted(bool value) { _canBeInterrupted = value; }

    Tween::Easing _moveCurve = Tween::Easing::Linear;
    Tween::Easing _rotateType = Tween::Easing::Linear;

private:
    void FinishTurn(const Engine::Vec3& endEuler, const Engine::Vec3& endPosition);

    Engine::Handle<Engine::SceneNode> _bugRotatableTile;
    float _duration = 1;
    Tween::TweenSequence _sequence;
};

}  // namespace Kestrel
