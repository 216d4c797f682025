#pragma once

// The line checker's answer for one vehicle and turn: target cell, exit, what it hits.

#include "engine/math/Vec2i.h"
#include "game/board/InteractableHandle.h"

namespace Kestrel {

// The line checker's answer for one vehicle and turn.
struct TargetInteractPair {
    Engine::Vec2i Target;                 // where the vehicle ends the turn
    bool IsExited = false;                // it leaves the board through an exit
    InteractableHandle Interactable;      // what it hits when it stops; null: nothing
};

}  // namespace Kestrel
