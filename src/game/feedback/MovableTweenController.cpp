/*
 * Chooses which tween a vehicle plays for a turn, a hit or a stop. The tile's start event stores
 * how the drive lies to the vehicle's axes, and its stop event reads those values back to pick a
 * bump or a shake. Hits come in through Push and Shake, which raise their event and then try the
 * tween. Pushes, shakes and their stop versions all pass through PlaySide, where opposite tweens
 * are kept apart.
 */
#include "game/feedback/MovableTweenController.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/math/Quat.h"
#include "engine/scene/SceneNode.h"
#include "game/feedback/DriftTween.h"
#include "game/feedback/ShakeSidesTween.h"
#include "game/feedback/TweenBase.h"
#include "game/movement/MovableTile.h"

namespace Kestrel {

using Engine::Quat;
using Engine::Vec3;

namespace {

// Below this a direction counts as across the model's axis.
constexpr float kAcrossAxisThreshold = 0.05f;

}  // namespace

void MovableTweenController::Describe(Engine::TypeDescription<MovableTweenController>& type) {
    type.Field("_tile", &MovableTweenController::_tile);
    type.Field("_rotateTween", &MovableTweenController::_rotateTween);
    type.Field("_sidesTween", &MovableTweenController::_sidesTween);
    type.Field("_push", &MovableTweenController::_push);
    type.Field("_stopSidesTween", &MovableTweenController::_stopSidesTween);
    type.Field("_stopPush", &MovableTweenController::_stopPush);
    type.Field("_tweens", &MovableTweenController::_tweens);
    type.Operation("RotateClockwise", &MovableTweenController::RotateClockwise);
    type.Operation("HandleStop", &MovableTweenController::HandleStop);
}

void MovableTweenController::SetTile(MovableTile* tile) { _tile = tile; }
void MovableTweenController::SetRotateTween(DriftTween* tween) { _rotateTween = tween; }
void MovableTweenController::SetSidesTween(ShakeSidesTween* tween) { _sidesTween = tween; }
void MovableTweenController::SetPushTween(ShakeSidesTween* tween) { _push = tween; }
void MovableTweenController::SetStopSidesTween(ShakeSidesTween* tween) { _stopSidesTween = tween; }
void MovableTweenController::SetStopPushTween(ShakeSidesTween* tween) { _stopPush = tween; }

void MovableTweenController::OnFirstFrame() {
    // A missing tween is only logged and setup goes on, because the methods that use a tween check
    // its handle first.
    if (!_rotateTween || !_sidesTween || !_push || !_stopSidesTween || !_stopPush)
        Engine::Log::Error("{0}: the movable tween controller is missing one of its five tweens", GetNode().GetPath());
    if (!_tile.IsAlive()) {
        Engine::Log::Error("{0}: the movable tween controller has no vehicle", GetNode().GetPath());
        return;
    }
    _tile->onStartMoving.Subscribe(this, &MovableTweenController::SaveStart);
    _tile->onStopMoving.Subscribe(this, &MovableTweenController::HandleStop);
    // Remembered so that OnDestroyed unsubscribes only if this point was reached.
    _subscribed = true;
}

void MovableTweenController::OnDestroyed() {
    if (!_subscribed || !_tile.IsAlive()) return;
    _tile->onStartMoving.Unsubscribe(this, &MovableTweenController::SaveStart);
    _tile->onStopMoving.Unsubscribe(this, &MovableTweenController::HandleStop);
    _subscribed = false;
}

void MovableTweenController::SetupTargets(Engine::SceneNode& target) {
    // Only tweens listed in _tweens get the target; being one of the five named tweens is not
    // enough.
    for (const Engine::Handle<TweenBase>& tween : _tweens)
        if (TweenBase* component = tween.Get()) component->SetTarget(&target);
}

// Answers true only when a quarter turn was started. False means there is no drift tween or the
// swipe runs along the model's axis.
bool MovableTweenController::RotateTowards(Vec3 swipeDirection) {
    DriftTween* drift = _rotateTween.Get();
    if (!drift) return false;
    const Vec3 forward = drift->RotatableTransform().GetLocalRotation() * Vec3::Forward();
    // With forward {0, 0, 1}, a swipe of {1, 0, 0} gives 0 and goes on to turn, while {0, 0, -1}
    // gives -1 and returns here.
    if (std::fabs(Vec3::Dot(swipeDirection, forward)) >= kAcrossAxisThreshold) return false;
    // Only the sign of the measured angle counts: 88 becomes a full 90, and -91 becomes -90.
    const float angle = Vec3::SignedAngle(forward, swipeDirection, Vec3::Up()) < 0 ? -90.0f : 90.0f;
    _targetRotation = angle;
    drift->Turn(angle);
    return true;
}

bool MovableTweenController::RotateTowards(Vec3 swipeDirection, float duration) {
    // Set before the direction is checked, so the new duration stays on the drift tween even when
    // no turn starts.
    SetRotateDuration(duration);
    return RotateTowards(swipeDirection);
}

void MovableTweenController::SetRotateDuration(float duration) {
    if (DriftTween* drift = _rotateTween.Get()) drift->SetTime(duration);
}

void MovableTweenController::RotateClockwise() {
    DriftTween* drift = _rotateTween.Get();
    if (!drift) return;
    Engine::SceneNode& model = drift->RotatableTransform();
    // The offset from the parent's origin turns along with the heading, so the model swings around
    // that origin instead of spinning in place.
    const Vec3 turned = Quat::AngleAxis(90, Vec3::Up()) * model.GetLocalPosition();
    model.SetLocalEulerAngles(model.GetLocalEulerAngles() + Vec3{0, 90, 0});
    model.SetLocalPosition({turned.x, model.GetLocalPosition().y, turned.z});
}

// Without a live tile this is false, so tweens still play on a controller that has no vehicle.
bool MovableTweenController::IsExiting() const { return _tile.IsAlive() && _tile->IsExiting(); }

void MovableTweenController::PlaySide(ShakeSidesTween* tween, const ShakeSidesTween* opposite, MoveDirection side) {
    // A missing opposite counts as not running and holds nothing back.
    if (!tween || (opposite && !opposite->IsCompleted())) return;
    tween->SetSide(side);
    tween->Execute(true);
}

void MovableTweenController::Push(MoveDirection moveDirection) {
    if (IsExiting()) return;
    // Raised before the tween is tried, so listeners such as HitEffect react whether or not
    // PlaySide drops the tween.
    onPush(moveDirection);
    PlaySide(_push.Get(), _stopPush.Get(), moveDirection);
}

void MovableTweenController::Push(float forwardProduct) {
    Push(forwardProduct > 0 ? MoveDirection::Up : MoveDirection::Down);
}

void MovableTweenController::Shake(MoveDirection moveDirection) {
    if (IsExiting()) return;
    onShake(moveDirection);
    PlaySide(_sidesTween.Get(), _stopSidesTween.Get(), moveDirection);
}

void MovableTweenController::StopPush(float forwardProduct) {
    if (IsExiting()) return;
    // The sides are the reverse of Push(float): 0.8 gives Down here and Up there.
    PlaySide(_stopPush.Get(), _push.Get(), forwardProduct > 0 ? MoveDirection::Down : MoveDirection::Up);
}

void MovableTweenController::StopShake(MoveDirection moveDirection) {
    if (IsExiting()) return;
    PlaySide(_stopSidesTween.Get(), _sidesTween.Get(), moveDirection);
}

void MovableTweenController::SaveStart(Vec3, MoveDirection, float distance, float forwardProduct,
                                       float rightProduct) {
    // Kept because the stop event carries no arguments; HandleStop relies on the values of the
    // latest start.
    _distance = distance;
    _forwardProduct = forwardProduct;
    _rightProduct = rightProduct;
}

void MovableTweenController::HandleStop() {
    if (IsExiting()) return;
    // The drive along the axis is tested first: -0.9 bumps with side Up. A forward product of 0
    // with distance 2 was a drive across the starting axis and bumps as if forwards, side Down.
    // With both near 0 the vehicle hardly moved, so it shakes: a right product of 1 gives Left, 0
    // or less gives Right.
    if (std::fabs(_forwardProduct) > kAcrossAxisThreshold)
        StopPush(_forwardProduct);
    else if (_distance >= kAcrossAxisThreshold)
        StopPush(1);
    else if (_rightProduct > 0)
        StopShake(MoveDirection::Left);
    else
        StopShake(MoveDirection::Right);
}

}  // namespace Kestrel
