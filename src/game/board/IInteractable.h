#pragma once

// IInteractable: what a stopping vehicle can bump into (a ground tile, another vehicle).

#include "engine/math/Vec3.h"
#include "game/board/MoveDirection.h"

namespace Kestrel {

// Something a vehicle can bump into when it stops: a ground tile (its fence
// shakes) or another vehicle (it is pushed or shaken).
class IInteractable {
public:
    virtual ~IInteractable() = default;

    // interactionDirection: the direction the bumping vehicle moved in;
    // swipeDirection: the turn's world direction.
    virtual void InteractWithInDirection(MoveDirection interactionDirection, Engine::Vec3 swipeDirection) = 0;
};

}  // namespace Kestrel
