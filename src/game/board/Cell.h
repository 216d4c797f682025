#pragma once

// One board position: its ground tile (none: a hole) and the vehicle on it.

#include <utility>

#include "engine/scene/Handle.h"

namespace Kestrel {

class EnvironmentTile;
class MovableTile;

// One board position: its ground tile (none: a hole) and the vehicle on it.
class Cell {
public:
    Cell() = default;
    explicit Cell(Engine::Handle<EnvironmentTile> tile) : Tile(std::move(tile)) {}

    Engine::Handle<MovableTile> Movable;
    Engine::Handle<EnvironmentTile> Tile;

    // A vehicle that has been destroyed no longer occupies its cell.
    bool IsFree() const { return !Movable.IsAlive(); }
};

}  // namespace Kestrel
