/*
 * Builds a board picture in steps that depend on each other. Read sizes the picture, and ReadCells
 * marks ground and fences. FindBoardOrigin then measures from the first ground cell and leaves the
 * origin and cell size in the reader, where ReadVehicles uses them to turn world positions into
 * rows and columns. Exits come from the map's own list and need no measuring.
 */
#include "game/app/BoardPictureReader.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneNode.h"
#include "engine/scene/TileGrid.h"
#include "game/board/EnvironmentTile.h"
#include "game/board/MapBuilder.h"
#include "game/exits/ExitHandler.h"
#include "game/exits/ExitTile.h"
#include "game/exits/TruckPlaceManager.h"
#include "game/movement/MovableTile.h"

namespace Kestrel {

std::optional<BoardPicture> BoardPictureReader::Read(const Engine::Scene& scene) {
    MapBuilder* map = scene.FindComponent<MapBuilder>();
    if (!map) return std::nullopt;
    BoardPicture picture;
    picture.levelName = scene.GetName();
    picture.rows = map->RowCount();
    picture.columns = map->ColumnCount();
    if (picture.rows <= 0 || picture.columns <= 0) return std::nullopt;
    ReadCells(*map, picture);
    // A board made only of holes has no tile to measure from, so it yields no picture.
    if (!FindBoardOrigin(*map, picture)) return std::nullopt;
    ReadVehicles(scene, *map, picture);
    ReadExits(*map, picture);
    return picture;
}

void BoardPictureReader::ReadCells(MapBuilder& map, BoardPicture& picture) {
    const std::size_t size = static_cast<std::size_t>(picture.rows) * picture.columns;
    picture.ground.assign(size, false);
    picture.fences.assign(size, 0);
    CellArray& cells = map.Cells();
    for (int row = 0; row < picture.rows; ++row) {
        for (int column = 0; column < picture.columns; ++column) {
            EnvironmentTile* tile = cells.At(row, column).Tile.Get();
            // A cell without a tile keeps the defaults set above: a hole with no fences.
            if (!tile) continue;
            picture.ground[picture.IndexOf(row, column)] = true;
            picture.fences[picture.IndexOf(row, column)] = tile->Walls();
        }
    }
}

bool BoardPictureReader::FindBoardOrigin(MapBuilder& map, const BoardPicture& picture) {
    // Without a tilemap the reader keeps the cell size it already had, which is 1 on each axis at
    // first.
    if (const Engine::TileGrid* grid = map.Tilemap()) _cellSize = grid->CellSize();
    for (int row = 0; row < picture.rows; ++row) {
        for (int column = 0; column < picture.columns; ++column) {
            if (!picture.HasGround(row, column)) continue;
            const Engine::Vec3 centre = map.PositionConverter().ArrayToWorldPosition(row, column);
            // Columns run along x and rows along z. With cells of size 2, a first ground cell at
            // row 1, column 2 centred on x 5, z 3 gives the origin x 1, z 1; a vehicle at z 4 is
            // then at row 1.5.
            _origin = {centre.x - column * _cellSize.x, 0, centre.z - row * _cellSize.z};
            return true;
        }
    }
    return false;
}

MoveDirection BoardPictureReader::FacingOf(const MovableTile& vehicle) {
    const Engine::Vec3 forward = vehicle.Forward();
    // The larger horizontal part decides, so (0.8, 0, 0.6) faces Right. Equal parts are settled by
    // z, and a zero z there counts as Up.
    if (std::fabs(forward.x) > std::fabs(forward.z)) return forward.x > 0 ? MoveDirection::Right : MoveDirection::Left;
    return forward.z >= 0 ? MoveDirection::Up : MoveDirection::Down;
}

void BoardPictureReader::ReadVehicles(const Engine::Scene& scene, MapBuilder& map, BoardPicture& picture) {
    std::vector<MovableTile*> onBoard;
    for (TilePositionPair& pair : map.MovableObjects())
        if (MovableTile* vehicle = pair.Tile.Get()) onBoard.push_back(vehicle);

    // Goes through the scene's vehicles rather than the map's list, so one that has left the list
    // is still drawn, with onBoard false.
    for (MovableTile* vehicle : scene.FindComponents<MovableTile>()) {
        const Engine::Vec3 world = vehicle->GetNode().GetPosition();
        BoardPicture::Vehicle drawn;
        drawn.id = vehicle->GetNode().GetName();
        drawn.color = vehicle->ColorType();
        drawn.row = (world.z - _origin.z) / _cellSize.z;
        drawn.column = (world.x - _origin.x) / _cellSize.x;
        drawn.facing = FacingOf(*vehicle);
        drawn.onBoard = std::find(onBoard.begin(), onBoard.end(), vehicle) != onBoard.end();
        drawn.world = world;
        picture.vehicles.push_back(drawn);
    }
}

void BoardPictureReader::ReadExits(MapBuilder& map, BoardPicture& picture) {
    for (const ExitData& exit : map.Exits()) {
        BoardPicture::Exit drawn;
        // The exit's position holds the row in x and the column in y.
        drawn.row = exit.Position.x;
        drawn.column = exit.Position.y;
        drawn.color = exit.ColorType;
        drawn.direction = exit.TargetMoveDirection;
        // An exit without a live tile is still listed, with its counts left at 0.
        if (const ExitTile* tile = exit.Tile.Get()) {
            drawn.vehiclesTaken = tile->VehiclesTaken();
            // The count the exit's truck was given: every vehicle of its colour at the start.
            if (const ExitHandler* handler = tile->Handler()) {
                const auto counted = handler->Counts().find(exit.ColorType);
                if (counted != handler->Counts().end()) drawn.vehiclesExpected = counted->second;
            }
            if (const auto* truck = tile->GetNode().GetComponent<TruckPlaceManager>())
                drawn.truckPlaces = truck->PlacesPerContainer();
        }
        picture.exits.push_back(drawn);
    }
}

}  // namespace Kestrel
