#pragma once

// What the board needs of a vehicle, which the movement engine defines above the board.

#include "engine/math/Vec2i.h"
#include "engine/scene/Handle.h"

namespace Kestrel::Engine {
class SceneNode;
}

namespace Kestrel {

class MovableTile;

// The board builder finds vehicles through this interface and keeps them in
// its lists as handles, so the board never needs the vehicle's own header.
// The vehicle's board position is the truth the board reads and writes.
class IBoardVehicle {
public:
    virtual ~IBoardVehicle() = default;

    virtual Engine::Handle<MovableTile> VehicleHandle() = 0;
    virtual const Engine::SceneNode& BoardNode() const = 0;
    virtual Engine::Vec2i Position() const = 0;
    virtual void SetPosition(Engine::Vec2i position) = 0;
};

}  // namespace Kestrel
