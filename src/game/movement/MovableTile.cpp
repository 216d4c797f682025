/*
 * Turns the movement engine's calls into listener events and feedback tweens. A move begins with
 * StartMoving, which stores the swipe direction, and ends with StopMoving; Remove later hands that
 * stored direction to the listeners of the removal. Tween calls go through TweenController and do
 * nothing when it answers null.
 */
#include "game/movement/MovableTile.h"

#include <cmath>

#include "engine/scene/SceneNode.h"
#include "game/movement/IMovableTweenController.h"
#include "game/movement/IRandomModelSelector.h"

namespace Kestrel {

using Engine::Vec3;

namespace {

// Below this the push comes across the vehicle's length.
constexpr float kAlongAxisThreshold = 0.05f;

}  // namespace

void MovableTile::Describe(Engine::TypeDescription<MovableTile>& type) {
    type.Inherits<BaseTile>();
    type.Field("onStopMovingEvent", &MovableTile::onStopMovingEvent);
    type.Field("_colorType", &MovableTile::_colorType);
    type.Field("_selector", &MovableTile::_selector);
    type.Field("_tweenController", &MovableTile::_tweenController);
    type.Field("_animation", &MovableTile::_animation);
    type.Field("_pivotRotation", &MovableTile::_pivotRotation);
    type.Operation("RotateTile", &MovableTile::RotateTile);
}

void MovableTile::OnFirstFrame() {
    IRandomModelSelector* selector = Selector();
    if (!selector) return;
    Engine::SceneNode* model = selector->SetRandomModel();
    if (IMovableTweenController* tweens = TweenController(); tweens && model) tweens->SetupTargets(*model);
}

void MovableTile::IsExiting(bool value) {
    // Only a change counts: onExiting is raised on the step from false to true, and setting true
    // twice raises it once.
    if (value == isExiting) return;
    isExiting = value;
    if (isExiting) onExiting();
}

IMovableTweenController* MovableTile::TweenController() const {
    return dynamic_cast<IMovableTweenController*>(_tweenController.Get());
}

IRandomModelSelector* MovableTile::Selector() const {
    return dynamic_cast<IRandomModelSelector*>(_selector.Get());
}

Vec3 MovableTile::Forward() const {
    return _pivotRotation.IsAlive() ? _pivotRotation->GetLocalRotation() * Vec3::Forward() : Vec3::Forward();
}

Vec3 MovableTile::Right() const {
    return _pivotRotation.IsAlive() ? _pivotRotation->GetLocalRotation() * Vec3::Right() : Vec3::Right();
}

void MovableTile::StartMoving(Vec3 swipeDirection, float distance, MoveDirection directionMask) {
    // Stored before the listeners run, and kept after the move for Remove.
    _cachedSwipeDirection = swipeDirection;
    // The two products tell listeners how the swipe lies to the model: with an unturned pivot, a
    // swipe of (1, 0, 0) gives 0 forward and 1 right.
    onStartMoving(swipeDirection, directionMask, distance, Vec3::Dot(swipeDirection, Forward()),
                  Vec3::Dot(swipeDirection, Right()));
}

void MovableTile::StopMoving() {
    onStopMovingEvent();
    onStopMoving();
}

bool MovableTile::RotateTileTowards(Vec3 swipeDirection) {
    if (swipeDirection == Vec3::Zero()) return false;
    IMovableTweenController* tweens = TweenController();
    return tweens && tweens->RotateTowards(swipeDirection);
}

bool MovableTile::RotateTileTowards(Vec3 swipeDirection, float duration) {
    if (swipeDirection == Vec3::Zero()) return false;
    IMovableTweenController* tweens = TweenController();
    if (!tweens) return false;
    // Set first, because RotateTowards starts the turn. MoveHandler counts the true answers to
    // decide whether the turn has to wait.
    tweens->SetRotateDuration(duration);
    return tweens->RotateTowards(swipeDirection);
}

void MovableTile::RotateTile() {
    if (IMovableTweenController* tweens = TweenController()) tweens->RotateClockwise();
}

void MovableTile::InteractWithInDirection(MoveDirection, Vec3 swipeDirection) {
    IMovableTweenController* tweens = TweenController();
    if (!tweens) return;
    // Measured against the model's facing, not the board. For a swipe of (1, 0, 0), a model facing
    // +z gets 0 along and 1 to the right, so it shakes Left; one facing +x gets 1 along and is
    // pushed Up.
    const float along = Vec3::Dot(swipeDirection, Forward());
    if (std::fabs(along) < kAlongAxisThreshold)
        tweens->Shake(Vec3::Dot(swipeDirection, Right()) > 0 ? MoveDirection::Left : MoveDirection::Right);
    else
        tweens->Push(along > 0 ? MoveDirection::Up : MoveDirection::Down);
}

void MovableTile::Remove() {
    // Raised before the lists are replaced. Only the start and stop lists are emptied; onExiting,
    // onStopMovingEvent and onRemoveFromMap keep their subscribers.
    onRemoveFromMap(_cachedSwipeDirection);
    onStartMoving = StartListeners::WithEmptySubscriber();
    onStopMoving = Engine::CallbackList<>::WithEmptySubscriber();
}

}  // namespace Kestrel
