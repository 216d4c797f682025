/*
 * Builds a BoardState snapshot in three passes over the scene: cells, exits, then vehicles. The
 * board is sized from the map's cell array first, since the exit pass checks positions against it.
 */
#include "game/app/BoardStateReader.h"

#include <algorithm>

#include "game/board/EnvironmentTile.h"
#include "game/board/MapBuilder.h"
#include "game/exits/ExitTile.h"
#include "game/exits/TruckPlaceManager.h"
#include "game/movement/MovableTile.h"
#include "game/movement/MoveHandler.h"

namespace Kestrel {

BoardState BoardStateReader::Read(const LevelScene& scene) {
    if (!scene.mapBuilder.IsAlive()) return {};
    MapBuilder& map = *scene.mapBuilder;
    // A scene without a move handler counts as having no ramp exits.
    const bool ramp = scene.moveHandler.IsAlive() && scene.moveHandler->IsExitOnRamp();
    CellArray& cells = map.Cells();
    BoardState board(cells.RowCount(), cells.ColumnCount(), ramp);
    for (int row = 0; row < cells.RowCount(); ++row) {
        for (int column = 0; column < cells.ColumnCount(); ++column) {
            const EnvironmentTile* tile = cells.At(row, column).Tile.Get();
            if (!tile) {
                board.SetHole({row, column});
                continue;
            }
            board.AddFence({row, column}, static_cast<Wall>(tile->Walls()));
        }
    }
    for (const ExitData& exit : map.Exits()) {
        // Exits positioned outside the grid are left out of the snapshot.
        if (!board.Contains(exit.Position)) continue;
        int places = 0;
        if (exit.Tile.IsAlive())
            if (auto* trucks = exit.Tile->GetNode().GetComponent<TruckPlaceManager>()) {
                // Zero is taken to mean that the places have not been collected yet, so they are
                // collected before the count is read. An exit without a TruckPlaceManager keeps 0
                // places.
                if (trucks->PlacesPerContainer() == 0) trucks->CollectPlaces();  // found on first use otherwise
                places = trucks->PlacesPerContainer();
            }
        board.AddExit({exit.Position, exit.ColorType, exit.TargetMoveDirection, places});
    }
    const auto& onBoard = map.MovableObjects();
    for (const auto& handle : scene.vehicles) {
        if (!handle.IsAlive()) continue;
        const MovableTile& vehicle = *handle;
        board.AddVehicle(vehicle.ColorType(), vehicle.Position());
        const bool isOnBoard = std::any_of(onBoard.begin(), onBoard.end(),
                                           [&](const TilePositionPair& pair) { return pair.Tile == handle; });
        // Sets the flag on the vehicle just added. Dead handles were skipped above, so positions
        // can shift: of A, a dead handle and C, C becomes the second vehicle.
        board.Vehicles().back().onBoard = isOnBoard;
    }
    return board;
}

}  // namespace Kestrel
