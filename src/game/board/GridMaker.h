#pragma once

// Snaps the tiles under the tile grid onto its cells before the board is read.

#include <vector>

#include "engine/data/TypeDescription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneNode.h"
#include "engine/scene/TileGrid.h"
#include "game/board/BaseTile.h"

namespace Kestrel {

class EnvironmentTile;

// Snaps the tiles under the tile grid onto its cells before the board is read.
class GridMaker : public Engine::Component {
public:
    static void Describe(Engine::TypeDescription<GridMaker>& type) {
        type.Field("_tilemap", &GridMaker::_tilemap);
        type.Operation("AlignObjects", &GridMaker::AlignObjects);
    }

    void SetTilemap(Engine::TileGrid* tilemap) { _tilemap = tilemap; }

    // Aligns every tile and keeps the list.
    void AlignObjects();
    // Aligns the ground tiles only.
    void AlignEnvironment();

    // Places every T under the grid on the centre of the cell holding it
    // (the tiles' own SetPosition and AlignModel); returns those found. The
    // tile is given its cell's corner in world units, so cells of any size
    // land on their centres; SetPosition reads the board plane as (x, y).
    template <class T>
    std::vector<T*> Align() {
        Engine::TileGrid* grid = _tilemap.Get();
        if (!grid) return {};
        const Engine::Vec3 halfCell = grid->CellSize() * 0.5f;
        std::vector<T*> tiles = grid->GetNode().template GetComponentsInChildren<T>();
        for (T* tile : tiles) {
            const Engine::Vec3 corner = grid->CellToWorld(grid->WorldToCell(tile->GetNode().GetPosition()));
            tile->SetPosition({corner.x, corner.z, corner.y}, halfCell);
            tile->AlignModel();
        }
        return tiles;
    }

    const std::vector<Engine::Handle<BaseTile>>& TileObjects() const { return _tileObjects; }

private:
    Engine::Handle<Engine::TileGrid> _tilemap;
    std::vector<Engine::Handle<BaseTile>> _tileObjects;
};

}  // namespace Kestrel
