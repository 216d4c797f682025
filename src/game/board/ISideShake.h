#pragma once

// What a fence needs of its shake animation.

#include "game/board/MoveDirection.h"

namespace Kestrel {

// What a fence needs of its shake animation (the side shake tween of the
// vehicle feedback): pick the side, then play it.
class ISideShake {
public:
    virtual ~ISideShake() = default;

    // False when the animation has no entry for the side.
    virtual bool SetSide(MoveDirection side) = 0;
    virtual void Execute(bool straight) = 0;
};

}  // namespace Kestrel
