/*
 * Turns the first touch on the screen into one of four directions and raises it to listeners. Each
 * frame the touch phase decides whether to set a start point or to measure the travel from it;
 * travel that reaches the threshold is classified and goes to onSwipe, or to onSwipeWhileClosed
 * while the input flag is closed. By default a touch yields at most one swipe; in continuous mode
 * the start point moves along with each detection, so one touch can yield several.
 */
#include "game/movement/SwipeDetector.h"

#include <cmath>

#include "engine/assets/BoolEvent.h"
#include "engine/core/Log.h"
#include "engine/platform/BuildFlags.h"
#include "engine/platform/TouchInput.h"
#include "engine/runtime/FrameLoop.h"
#include "game/LevelManagement/LevelManagerBase.h"

namespace Kestrel {

using Engine::Vec2;
using Engine::Vec2i;
using Engine::Vec3;

void SwipeDetector::Describe(Engine::TypeDescription<SwipeDetector>& type) {
    type.Field("_manager", &SwipeDetector::_manager);
    type.Field("InputIsActive", &SwipeDetector::InputIsActive);
    type.Field("_swipeDetectDistance", &SwipeDetector::_swipeDetectDistance);
    type.Field("_swipeDetectDistancePixels", &SwipeDetector::_swipeDetectDistancePixels);
    type.Field("_detectSwipeOnlyAfterRelease", &SwipeDetector::_detectSwipeOnlyAfterRelease);
    type.Field("_detectSwipeContinuously", &SwipeDetector::_detectSwipeContinuously);
    type.Field("_input", &SwipeDetector::_input);
    type.Field("_isDebugging", &SwipeDetector::_isDebugging);
    type.Initializer(&SwipeDetector::Initialize);
}

// The longer axis wins: travel (30, -80) has across 30 and 80 downwards, so it is Down. The
// comparisons are strict, so an exact diagonal such as (40, 40) falls through to Right.
MoveDirection SwipeDetector::Classify(Vec2 travel) {
    const float across = std::fabs(travel.x);
    // A finger that has not moved has angle 0 from the up axis.
    if (travel.x == 0 && travel.y == 0) return MoveDirection::Up;
    if (travel.y > across) return MoveDirection::Up;
    if (-travel.y > across) return MoveDirection::Down;
    if (travel.x < 0 && across > std::fabs(travel.y)) return MoveDirection::Left;
    return MoveDirection::Right;
}

Vec2i SwipeDetector::ScreenVector(MoveDirection direction) {
    switch (direction) {
        case MoveDirection::Left: return Vec2i::Left();
        case MoveDirection::Up: return Vec2i::Up();
        case MoveDirection::Right: return Vec2i::Right();
        case MoveDirection::Down: return Vec2i::Down();
        default: return Vec2i::Zero();
    }
}

float SwipeDetector::SwipeAngle(Vec2 travel) {
    const float angle = Vec3::Angle(Vec3::Up(), {travel.x, travel.y, 0});
    return travel.x < 0 ? -angle : angle;
}

// A manager that is already set and alive is kept; the one passed in only fills a gap.
void SwipeDetector::Initialize(LevelManagement::LevelManagerBase* manager) {
    if (!_manager.IsAlive()) _manager = manager;
}

void SwipeDetector::SetLevelManager(LevelManagement::LevelManagerBase* manager) { _manager = manager; }

void SwipeDetector::OnFirstFrame() {
    // The only place that subscribes, so the manager has to be set before the first frame.
    if (_manager.IsAlive()) _manager->onLevelChanged.Subscribe(this, &SwipeDetector::HandleChangedLevel);
    // Outside the editor the pixel threshold overwrites the general one, so the distance check
    // reads a single field either way.
    if (!Loop().Flags().isEditor) _swipeDetectDistance = _swipeDetectDistancePixels;
}

void SwipeDetector::OnDestroyed() {
    if (_manager.IsAlive()) _manager->onLevelChanged.Unsubscribe(this, &SwipeDetector::HandleChangedLevel);
}

void SwipeDetector::OnFrame() {
    if (InputIsActive && Loop().Input().TouchCount() > 0) CheckTouchPhase();
}

void SwipeDetector::CheckTouchPhase() {
    touch = Loop().Input().GetTouch(0);
    const Vec3 position{touch.position.x, touch.position.y, 0};
    const bool measuring = _detectSwipeContinuously || isTouching;
    switch (touch.phase) {
        case Engine::TouchPhase::Began: StartSwipe(position); break;
        case Engine::TouchPhase::Moved:
            if (measuring && !_detectSwipeOnlyAfterRelease) CheckSwipeDirection(position);
            break;
        case Engine::TouchPhase::Ended:
            // Cleared before the release check below, so a new touch may report the same direction
            // as the last one.
            _cachedMoveDirection = MoveDirection::None;
            if (measuring && _detectSwipeOnlyAfterRelease) CheckSwipeDirection(position);
            break;
        default: break;
    }
}

void SwipeDetector::StartSwipe(const Vec3& position) {
    initPosition = position;
    if (!_detectSwipeContinuously) isTouching = true;
    if (_isDebugging) Engine::Log::Info("Start swipe");
}

void SwipeDetector::CheckSwipeDirection(const Vec3& position) {
    const float distance = Vec3::Distance(initPosition, position);
    if (distance >= _swipeDetectDistance) DetectSwipeDirection(position);
    if (_isDebugging) Engine::Log::Info("Distance= {0} || currentInputPosition {1}", distance, position);
}

void SwipeDetector::DetectSwipeDirection(const Vec3& position) {
    // Ends the measuring before any listener runs: without continuous mode, further movement of
    // this touch is ignored until the next Began, even when the swipe met closed input.
    EndSwipe();
    const Vec2 travel{position.x - initPosition.x, position.y - initPosition.y};
    _currentMoveDirection = Classify(travel);
    _moveDirection = ScreenVector(_currentMoveDirection);

    if (_detectSwipeContinuously) {
        // Travel is already computed, so the start can move. With a threshold of 50, going right
        // by 60 reports Right, another 60 right is dropped, and 60 up then reports Up.
        initPosition = position;
        // One direction is reported once per stretch of a touch.
        if (_currentMoveDirection == _cachedMoveDirection) return;
    }
    // Returns before the direction is cached, so in continuous mode a finger still going the same
    // way is reported once the input opens.
    if (!IsInputOpen()) {
        onSwipeWhileClosed(_moveDirection, _currentMoveDirection);
        return;
    }

    _cachedMoveDirection = _currentMoveDirection;
    onSwipe(_moveDirection, _currentMoveDirection);
    if (_isDebugging)
        Engine::Log::Warning("Angle= {0} || CurrentDirection {1}", SwipeAngle(travel),
                             Engine::EnumName(_currentMoveDirection));
}

void SwipeDetector::EndSwipe() {
    if (!_detectSwipeContinuously) isTouching = false;
}

bool SwipeDetector::IsInputOpen() const {
    // A detector without an input flag has nothing to wait for.
    return !_input.IsAlive() || _input->IsActive();
}

}  // namespace Kestrel
