#pragma once

#include "engine/math/Vec2i.h"
#include "engine/scene/Handle.h"

namespace Kestrel {

class MovableTile;

// A vehicle of the board with its board position. The vehicle's own Position
// is the truth; _position is a copy kept for the editor.
class TilePositionPair {
public:
    TilePositionPair() = default;
    explicit TilePositionPair(MovableTile* tile);

    Engine::Handle<MovableTile> Tile;

    // Reads the vehicle's position (and refreshes the copy).
    Engine::Vec2i Position();
    // Writes both the copy and the vehicle's position.
    void SetPosition(Engine::Vec2i position);

private:
    Engine::Vec2i _position;
};

}  // namespace Kestrel
