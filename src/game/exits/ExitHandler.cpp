/*
 * Counts the board's vehicles by colour, hands the exits' trucks their colour's total, and takes
 * leaving vehicles out of the board model. Counting must come before passing, since PassValues
 * reads the map that the count fills. During play Remove updates the model first, then raises the
 * exit's events, calls the vehicle's own removal and announces it last, so listeners can test the
 * list for emptiness.
 */
#include "game/exits/ExitHandler.h"

#include <algorithm>

#include "engine/scene/SceneNode.h"
#include "game/board/Cell.h"
#include "game/board/MapBuilder.h"
#include "game/exits/ExitTile.h"
#include "game/exits/ITruckPlaceManager.h"
#include "game/movement/MovableTile.h"
#include "game/movement/MoveHandler.h"

namespace Kestrel {

void ExitHandler::Describe(Engine::TypeDescription<ExitHandler>& type) {
    type.Field("_moveHandler", &ExitHandler::_moveHandler);
    type.Field("_isExitRamp", &ExitHandler::_isExitRamp);
    type.Field("_colorCount", &ExitHandler::_colorCount);
    type.Operation("InitExits", &ExitHandler::InitExits);
    type.Initializer(&ExitHandler::Initialize);
}

void ExitHandler::Initialize(MapBuilder* map) { _map = map; }

void ExitHandler::SetMoveHandler(MoveHandler* handler) { _moveHandler = handler; }

void ExitHandler::OnFirstFrame() { InitExits(); }

void ExitHandler::InitExits() {
    CalculateObjectsTypes();
    PassValues();
}

const std::vector<ExitData>& ExitHandler::Exits() const {
    static const std::vector<ExitData> none;
    return _map.IsAlive() ? _map->Exits() : none;
}

void ExitHandler::CalculateObjectsTypes() {
    // Cleared first so that running InitExits again recounts instead of adding to the old totals.
    _colorCountDict.clear();
    if (!_map.IsAlive()) return;
    if (_map->MovableObjects().empty()) _map->MakeArray();
    for (TilePositionPair& pair : _map->MovableObjects())
        if (MovableTile* vehicle = pair.Tile.Get()) ++_colorCountDict[vehicle->ColorType()];
}

void ExitHandler::PassValues() {
    for (const ExitData& exit : Exits()) {
        if (!exit.Tile.IsAlive()) continue;
        auto* truck = exit.Tile->GetNode().GetComponent<ITruckPlaceManager>();
        const auto count = _colorCountDict.find(exit.ColorType);
        // A colour with no vehicle on the board has no entry, so its truck gets no call rather
        // than a count of 0. With three red vehicles, the truck of a red exit gets 3.
        if (truck && count != _colorCountDict.end()) truck->SetColorCount(count->second);
    }
}

void ExitHandler::Remove(MovableTile* tile, ExitTile* exitTile) {
    if (!tile || !exitTile) return;
    RemoveFromVehicleList(tile);
    // With the ramp flag set, the cell keeps its vehicle handle and only the list gets shorter.
    if (!_isExitRamp) ClearCellOf(tile);
    ++exitTile->_vehiclesTaken;
    exitTile->onCarInExit();
    exitTile->onCarExiting(tile);
    tile->Remove();
    onMovableRemoved();
}

void ExitHandler::RemoveFromVehicleList(MovableTile* tile) {
    if (!_map.IsAlive()) return;
    std::vector<TilePositionPair>& vehicles = _map->MovableObjects();
    const auto entry = std::find_if(vehicles.begin(), vehicles.end(),
                                    [tile](const TilePositionPair& pair) { return pair.Tile.Raw() == tile; });
    if (entry != vehicles.end()) vehicles.erase(entry);
}

void ExitHandler::ClearCellOf(MovableTile* tile) {
    if (!_map.IsAlive()) return;
    const Engine::Vec2i at = tile->Position();
    // Reading the cells builds the board when it has not been built.
    CellArray& cells = _map->Cells();
    // A vehicle standing outside the array has no cell to clear.
    if (cells.Contains(at)) cells[at].Movable.Reset();
}

}  // namespace Kestrel
