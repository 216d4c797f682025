/*
 * Brings a removed vehicle to its place in three stages: a clip, a drive and a shake. Play picks
 * the forward or backward clip. OnEnd, or a clip that fails to start, moves the parent node to
 * where the child stands and starts the drive from there. The drive's completion reaches
 * ShakeSides, which raises the end event and shakes the vehicle. Two flags record which
 * subscriptions are held, so that each is added and dropped once.
 */
#include "game/exits/MovingOnTrackAnimationController.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/core/Log.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/SceneNode.h"
#include "game/exits/MovePositionTween.h"
#include "game/feedback/DriftTween.h"
#include "game/feedback/ShakeSidesTween.h"
#include "game/movement/MovableTile.h"

namespace Kestrel {

using Engine::Vec3;

void MovingOnTrackAnimationController::Describe(Engine::TypeDescription<MovingOnTrackAnimationController>& type) {
    type.Field("onEndAnimation", &MovingOnTrackAnimationController::onEndAnimation);
    type.Field("_tile", &MovingOnTrackAnimationController::_tile);
    type.Field("forwardAnimationName", &MovingOnTrackAnimationController::forwardAnimationName);
    type.Field("backwardAnimationName", &MovingOnTrackAnimationController::backwardAnimationName);
    type.Field("animationSpeed", &MovingOnTrackAnimationController::animationSpeed);
    type.Field("_tweenDuration", &MovingOnTrackAnimationController::_tweenDuration);
    type.Field("_forwardTween", &MovingOnTrackAnimationController::_forwardTween);
    type.Field("_drift", &MovingOnTrackAnimationController::_drift);
    type.Field("_shakeTween", &MovingOnTrackAnimationController::_shakeTween);
    type.Field("TargetPosition", &MovingOnTrackAnimationController::TargetPosition);
    type.Field("Parent", &MovingOnTrackAnimationController::Parent);
    type.Field("RotationPivot", &MovingOnTrackAnimationController::RotationPivot);
    type.Field("MovingChild", &MovingOnTrackAnimationController::MovingChild);
    type.Operation("OnEnd", &MovingOnTrackAnimationController::OnEnd);
}

void MovingOnTrackAnimationController::SetTile(MovableTile* tile) { _tile = tile; }
void MovingOnTrackAnimationController::SetForwardTween(MovePositionTween* tween) { _forwardTween = tween; }
void MovingOnTrackAnimationController::SetDrift(DriftTween* drift) { _drift = drift; }
void MovingOnTrackAnimationController::SetShakeTween(ShakeSidesTween* shake) { _shakeTween = shake; }
MovePositionTween* MovingOnTrackAnimationController::ForwardTween() const { return _forwardTween.Get(); }

void MovingOnTrackAnimationController::SetNodes(Engine::SceneNode* parent, Engine::SceneNode* rotationPivot,
                                                Engine::SceneNode* movingChild) {
    Parent = parent;
    RotationPivot = rotationPivot;
    MovingChild = movingChild;
}

void MovingOnTrackAnimationController::OnFirstFrame() {
    if (!_tile.IsAlive()) return;
    _tile->onRemoveFromMap.Subscribe(this, &MovingOnTrackAnimationController::PlayFromRemoval);
    _listensToRemoval = true;
}

void MovingOnTrackAnimationController::OnDestroyed() {
    // The vehicle and the drive tween are separate objects that may outlive this one, so both
    // subscriptions are dropped here.
    StopListeningToRemoval();
    if (_listensToDrive && _forwardTween.IsAlive())
        _forwardTween->OnComplete.Unsubscribe(this, &MovingOnTrackAnimationController::ShakeSides);
    _listensToDrive = false;
}

void MovingOnTrackAnimationController::StopListeningToRemoval() {
    if (_listensToRemoval && _tile.IsAlive())
        _tile->onRemoveFromMap.Unsubscribe(this, &MovingOnTrackAnimationController::PlayFromRemoval);
    _listensToRemoval = false;
}

Engine::ClipPlayer* MovingOnTrackAnimationController::Animation() {
    if (_animation.IsAlive()) return _animation.Get();
    _animation = GetNode().GetComponent<Engine::ClipPlayer>();
    if (_animation.IsAlive()) return _animation.Get();
    Engine::Log::Error("Nio componentn Animation found");
    // Without a clip player this component has itself destroyed; the caller gets null and must
    // stop there.
    Loop().Destroy(this);
    return nullptr;
}

void MovingOnTrackAnimationController::Play(Vec3 direction) {
    // A zero direction returns before the removal subscription is dropped, so the removal event
    // can still start the animation later.
    if (direction == Vec3::Zero()) return;
    StopListeningToRemoval();
    const Vec3 facing = RotationPivot.IsAlive() ? RotationPivot->Forward() : GetNode().Forward();
    // The sign of the dot product picks the clip: facing (0, 0, 1) with direction (0, 0, -1) gives
    // -1, so the backward clip plays. A direction exactly sideways gives 0 and also counts as
    // backward.
    Play(Vec3::Dot(facing, direction) > 0 ? std::string_view(forwardAnimationName)
                                          : std::string_view(backwardAnimationName));
}

void MovingOnTrackAnimationController::Play(std::string_view animationName) {
    Engine::ClipPlayer* player = Animation();
    if (!player || player->IsPlaying()) return;
    // Saved before the clip starts, for ResetPosition to put back. The return above keeps a second
    // call from saving a position in mid-clip.
    if (MovingChild.IsAlive()) _childInitPosition = MovingChild->GetLocalPosition();
    player->SetSpeed(animationName, animationSpeed);
    // A clip that cannot play would leave the vehicle standing at the exit.
    if (!player->Play(animationName)) ResetPosition();
}

void MovingOnTrackAnimationController::OnEnd() { ResetPosition(); }

void MovingOnTrackAnimationController::ResetPosition() {
    // Reads the kept handle instead of calling Animation(), so ending never triggers the lookup
    // and its self-destruction.
    if (Engine::ClipPlayer* player = _animation.Get()) player->Stop();
    if (Parent.IsAlive() && MovingChild.IsAlive()) {
        const Vec3 pivotOffset = RotationPivot.IsAlive() ? RotationPivot->GetLocalPosition() : Vec3::Zero();
        // The child's world position must be read before the next line resets its local one. With
        // the child at (5, 0, 2) and a pivot offset of (0, 0, 1), the parent goes to (5, 0, 1).
        Parent->SetPosition(MovingChild->GetPosition() - pivotOffset);
        MovingChild->SetLocalPosition(_childInitPosition);
    }
    DriveToTargetPlace();
}

void MovingOnTrackAnimationController::DriveToTargetPlace() {
    // Without a place the vehicle settles where its drive would start.
    if (!_hasPlace) {
        ShakeSides();
        return;
    }
    if (MovePositionTween* forward = _forwardTween.Get()) {
        forward->SetTarget(TargetPosition).SetDuration(_tweenDuration).Execute(true);
    }
    if (DriftTween* drift = _drift.Get()) {
        drift->SetTime(_tweenDuration);
        drift->TurnLeft();
    }
    // One listener whatever the number of drives begun: the drive that ends
    // settles the vehicle once.
    if (MovePositionTween* forward = _forwardTween.Get(); forward && !_listensToDrive) {
        forward->OnComplete.Subscribe(this, &MovingOnTrackAnimationController::ShakeSides);
        _listensToDrive = true;
    }
}

void MovingOnTrackAnimationController::ShakeSides() {
    if (_listensToDrive && _forwardTween.IsAlive())
        _forwardTween->OnComplete.Unsubscribe(this, &MovingOnTrackAnimationController::ShakeSides);
    // Unsubscribed and cleared before the event is raised, so a listener that begins a new drive
    // gets a fresh subscription. Done afterwards, this would remove the new one and that drive
    // would never settle.
    _listensToDrive = false;
    onEndAnimation.Raise();
    if (ShakeSidesTween* shake = _shakeTween.Get()) {
        shake->SetSide(MoveDirection::Left);
        shake->Execute(true);
    }
}

}  // namespace Kestrel
