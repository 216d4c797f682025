#pragma once

// What a vehicle asks of its feedback animations.

#include "engine/math/Vec3.h"
#include "game/board/MoveDirection.h"

namespace Kestrel::Engine {
class SceneNode;
}

namespace Kestrel {

// What a vehicle asks of its feedback animations (the movable tween
// controller on the vehicle implements it). A vehicle without one simply
// shows no turn, shake or push.
class IMovableTweenController {
public:
    virtual ~IMovableTweenController() = default;

    // The model picked at the first frame becomes the target of every tween.
    virtual void SetupTargets(Engine::SceneNode& target) = 0;
    // Starts a drift turn when the direction is across the model; answers
    // whether it did.
    virtual bool RotateTowards(Engine::Vec3 swipeDirection) = 0;
    // Duration of the drift turn.
    virtual void SetRotateDuration(float duration) = 0;
    virtual void RotateClockwise() = 0;
    virtual void Shake(MoveDirection side) = 0;
    virtual void Push(MoveDirection side) = 0;
};

}  // namespace Kestrel
