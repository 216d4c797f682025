#pragma once

// MapBuilder: turns the tiles of a level scene into the board.

#include <memory>
#include <vector>

#include "engine/data/TypeDescription.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneNode.h"
#include "engine/scene/TileGrid.h"
#include "game/board/BorderValues.h"
#include "game/board/Cell.h"
#include "game/board/CellArray.h"
#include "game/board/ExitData.h"
#include "game/board/GridMaker.h"
#include "game/board/ListWrapper.h"
#include "game/board/PositionConverter.h"
#include "game/board/TilePositionPair.h"

namespace Kestrel {

class EnvironmentTile;

// Turns the tiles of a level scene into the board: the cells with their
// ground tiles and vehicles, the list of vehicles and the list of exits. The
// board is built when the builder is created; every accessor that needs it
// builds it first if that has not happened yet.
class MapBuilder : public Engine::Component {
public:
    static void Describe(Engine::TypeDescription<MapBuilder>& type) {
        type.Field("_tilemap", &MapBuilder::_tilemap);
        type.Field("_groundParent", &MapBuilder::_groundParent);
        type.Field("_grid", &MapBuilder::_grid);
        type.Operation("MakeArray", &MapBuilder::MakeArray);
        type.Initializer(&MapBuilder::Initialize);
    }

    void Initialize(GridMaker* grid) { _grid = grid; }
    void SetTilemap(Engine::TileGrid* tilemap) { _tilemap = tilemap; }
    void SetGroundParent(Engine::SceneNode* groundParent) { _groundParent = groundParent; }

    // Builds (or rebuilds, from the scene as it stands) the board.
    void MakeArray();
    void Init() { MakeArray(); }
    void CollectMovable();
    void CollectTargets();

    int RowCount();
    int ColumnCount();
    CellArray& Cells();
    void SetCells(CellArray cells) { _cells = std::move(cells); }
    Kestrel::BorderValues BorderValues() const { return {_maxRow, _maxColumn, _minRow, _minColumn}; }
    Engine::TileGrid* Tilemap() const { return _tilemap.Get(); }
    // The same list objects for the whole level: the move handler and the
    // exit handler keep referring to them.
    std::vector<TilePositionPair>& MovableObjects() { return _movableObjects; }
    std::vector<ExitData>& Exits() { return _exits; }
    // A copy of the board for the editor, one wrapper per row.
    const std::vector<ListWrapper<Cell>>& ListCells() const { return _listCells; }
    // One cell of the display copy (the move handler keeps it up to date in
    // the editor); null outside the board.
    Cell* ListCell(Engine::Vec2i position);
    Kestrel::PositionConverter& PositionConverter();

protected:
    void OnCreated() override { MakeArray(); }

private:
    void BuildCells();
    std::vector<EnvironmentTile*> SortedGroundTiles() const;
    void MeasureBorders(const std::vector<EnvironmentTile*>& tiles);
    std::vector<EnvironmentTile*> OnGroundParent(const std::vector<EnvironmentTile*>& tiles) const;
    void FillCells(const std::vector<EnvironmentTile*>& ground);
    void SortAmongSiblings(const std::vector<EnvironmentTile*>& ground);
    bool IsAtCell(const EnvironmentTile& tile, int row, int column) const;
    // The board position of a vehicle or exit node, or false after logging
    // that it lies outside the board.
    bool FindOnBoard(const Engine::SceneNode& node, Engine::Vec2i& position);
    bool IsEditor() const;

    Engine::Handle<Engine::TileGrid> _tilemap;
    Engine::Handle<Engine::SceneNode> _groundParent;
    Engine::Handle<GridMaker> _grid;
    std::vector<ListWrapper<Cell>> _listCells;
    std::vector<ExitData> _exits;
    std::vector<TilePositionPair> _movableObjects;
    CellArray _cells;
    std::unique_ptr<Kestrel::PositionConverter> _positionConverter;
    float _maxRow = 0;
    float _minRow = 0;
    float _maxColumn = 0;
    float _minColumn = 0;
    Engine::Vec2 _cellSize;
    bool _isInited = false;
};

}  // namespace Kestrel
