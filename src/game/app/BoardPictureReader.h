#pragma once

// Reads a board picture off a running level scene: the board from its map
// builder, fences from the ground tiles, exits with what each has taken (from
// the exit) and what it expects (from the exit handler's count at the start),
// and every vehicle where its node is right now.

#include <optional>

#include "engine/math/Vec3.h"
#include "game/app/BoardPicture.h"

namespace Kestrel::Engine {
class Scene;
}

namespace Kestrel {

class MapBuilder;
class MovableTile;

class BoardPictureReader {
public:
    // Nothing when the scene holds no board.
    std::optional<BoardPicture> Read(const Engine::Scene& scene);

private:
    void ReadCells(MapBuilder& map, BoardPicture& picture);
    void ReadExits(MapBuilder& map, BoardPicture& picture);
    void ReadVehicles(const Engine::Scene& scene, MapBuilder& map, BoardPicture& picture);
    // Board coordinates (row, column) of a world position, fractional between cells.
    bool FindBoardOrigin(MapBuilder& map, const BoardPicture& picture);
    static MoveDirection FacingOf(const MovableTile& vehicle);

    Engine::Vec3 _origin;  // world position of cell (0, 0), hole or not
    Engine::Vec3 _cellSize{1, 1, 1};
};

}  // namespace Kestrel
