#pragma once

// A vehicle of the board with its board position.

#include "engine/math/Vec2i.h"
#include "engine/scene/Handle.h"
#include "game/board/IBoardVehicle.h"

namespace Kestrel {

class MovableTile;

// A vehicle of the board with its board position. The vehicle's own Position
// is the truth; _position is a copy kept for the editor.
class TilePositionPair {
public:
    TilePositionPair() = default;
    explicit TilePositionPair(IBoardVehicle* vehicle);

    Engine::Handle<MovableTile> Tile;

    // Reads the vehicle's position (and refreshes the copy).
    Engine::Vec2i Position();
    // Writes both the copy and the vehicle's position.
    void SetPosition(Engine::Vec2i position);

private:
    // The vehicle of Tile as the board sees it; used only while Tile is alive.
    IBoardVehicle* _vehicle = nullptr;
    Engine::Vec2i _position;
};

}  // namespace Kestrel
