#pragma once

// SwipeDetector: turns a finger's movement into one of the four move directions.

#include "engine/assets/BoolEvent.h"
#include "engine/core/CallbackList.h"
#include "engine/data/TypeDescription.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec2i.h"
#include "engine/math/Vec3.h"
#include "engine/platform/Touch.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "game/board/MoveDirection.h"

namespace Kestrel::LevelManagement {
class LevelManagerBase;
}

namespace Kestrel {

// Turns a finger's movement on the touch screen into one of the four move
// directions and reports it through onSwipe. InputIsActive stops it from
// reading touches at all; the shared input flag lets it read touches but
// drops the swipes found while a turn runs.
class SwipeDetector : public Engine::Component {
public:
    using SwipeListeners = Engine::CallbackList<Engine::Vec2i, MoveDirection>;

    static void Describe(Engine::TypeDescription<SwipeDetector>& type);

    SwipeListeners onSwipe = SwipeListeners::WithEmptySubscriber();
    // A swipe found while the input flag was closed (a turn runs): dropped
    // here, for whoever keeps it for later.
    SwipeListeners onSwipeWhileClosed = SwipeListeners::WithEmptySubscriber();
    bool InputIsActive = true;

    // The level changed: the next swipe may repeat the last direction.
    void HandleChangedLevel() { _cachedMoveDirection = MoveDirection::None; }

    // Injected: the level manager the scene is played under (the game's, or
    // the scene's own when it is played alone), unless scene data named one.
    void Initialize(LevelManagement::LevelManagerBase* manager);
    LevelManagement::LevelManagerBase* Manager() const { return _manager.Get(); }

    // Setup from scene data or code.
    void SetLevelManager(LevelManagement::LevelManagerBase* manager);
    void SetInput(Engine::BoolEvent* input) { _input = input; }
    void SetSwipeDetectDistance(float pixels) { _swipeDetectDistance = pixels; }
    void SetSwipeDetectDistancePixels(float pixels) { _swipeDetectDistancePixels = pixels; }
    void SetDetectSwipeOnlyAfterRelease(bool value) { _detectSwipeOnlyAfterRelease = value; }
    void SetDetectSwipeContinuously(bool value) { _detectSwipeContinuously = value; }
    void SetDebugging(bool value) { _isDebugging = value; }

    float SwipeDetectDistance() const { return _swipeDetectDistance; }
    MoveDirection CurrentMoveDirection() const { return _currentMoveDirection; }
    Engine::Vec2i LastMoveDirection() const { return _moveDirection; }

    // The classification of a finger's travel (screen pixels, y up): the
    // screen vector and its direction. Exactly 45, -45, 135 and -135 degrees
    // count as Right.
    static MoveDirection Classify(Engine::Vec2 travel);
    static Engine::Vec2i ScreenVector(MoveDirection direction);
    // Degrees from the screen's up axis, negative to the left (-180 to 180).
    static float SwipeAngle(Engine::Vec2 travel);

protected:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    void CheckTouchPhase();
    void StartSwipe(const Engine::Vec3& position);
    void CheckSwipeDirection(const Engine::Vec3& position);
    void DetectSwipeDirection(const Engine::Vec3& position);
    void EndSwipe();
    bool IsInputOpen() const;

    Engine::Handle<LevelManagement::LevelManagerBase> _manager;
    float _swipeDetectDistance = 500;
    float _swipeDetectDistancePixels = 500;
    bool _detectSwipeOnlyAfterRelease = false;
    bool _detectSwipeContinuously = false;
    Engine::Handle<Engine::BoolEvent> _input;
    bool _isDebugging = false;
    Engine::Vec2i _moveDirection{};
    MoveDirection _currentMoveDirection = MoveDirection::None;
    MoveDirection _cachedMoveDirection = MoveDirection::None;
    Engine::Vec3 initPosition{};
    Engine::Touch touch{};
    bool isTouching = false;
};

}  // namespace Kestrel
