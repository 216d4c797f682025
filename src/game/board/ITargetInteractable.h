#pragma once

// ITargetInteractable: what can take a vehicle off the board (an exit).

#include "game/board/MoveDirection.h"

namespace Kestrel {

class MovableTile;

// Something that can take a vehicle off the board (an exit).
class ITargetInteractable {
public:
    virtual ~ITargetInteractable() = default;

    // Whether this target takes tile, moving in direction, off the board. A
    // true answer makes the target responsible for removing the vehicle when
    // it stops, so the line checker asks at most once per vehicle and turn.
    virtual bool CheckMovable(MovableTile* tile, MoveDirection direction) = 0;
};

}  // namespace Kestrel
