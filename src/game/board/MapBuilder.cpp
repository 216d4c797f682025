#include "game/board/MapBuilder.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/platform/BuildFlags.h"
#include "engine/runtime/FrameLoop.h"
#include "game/board/EnvironmentTile.h"
#include "game/board/IBoardExit.h"
#include "game/board/IBoardVehicle.h"

namespace Kestrel {

namespace {
// Ground tiles this close to a cell position stand on it.
constexpr float kCellTolerance = 0.05f;
// A stray tile far away would otherwise ask for an enormous board.
constexpr long long kMaxCellCount = 1 << 20;

// The number of cells from the first tile centre to the last, inclusive
// (at most what an int holds: the caller refuses such a board anyway).
int CellsAcross(float extent, float cellSize) {
    const double cells = std::floor(static_cast<double>(extent) / cellSize + kCellTolerance / cellSize) + 1;
    return static_cast<int>(std::min(cells, static_cast<double>(std::numeric_limits<int>::max())));
}
}  // namespace

int MapBuilder::RowCount() { return Cells().RowCount(); }
int MapBuilder::ColumnCount() { return Cells().ColumnCount(); }

CellArray& MapBuilder::Cells() {
    if (!_isInited) MakeArray();
    return _cells;
}

Kestrel::PositionConverter& MapBuilder::PositionConverter() {
    if (!_isInited) MakeArray();
    if (!_positionConverter) _positionConverter = std::make_unique<Kestrel::PositionConverter>(_cells);
    return *_positionConverter;
}

void MapBuilder::MakeArray() {
    _isInited = true;  // accessors used during the build must not start another
    if (GridMaker* grid = _grid.Get()) grid->AlignObjects();
    BuildCells();
    PositionConverter().UpdateMap(_cells);
    PositionConverter().SetBorders(BorderValues(), _cellSize);
    CollectMovable();
    CollectTargets();
}

void MapBuilder::BuildCells() {
    _cells = CellArray();
    _listCells.clear();
    Engine::TileGrid* grid = _tilemap.Get();
    if (!grid) {
        Engine::Log::Error("{0} has no tile grid to build the board from", GetNode().GetName());
        return;
    }
    _cellSize = {grid->CellSize().x, grid->CellSize().y};
    if (_cellSize.x <= 0 || _cellSize.y <= 0) {
        Engine::Log::Error("The tile grid of {0} has no cells: its cell size is {1}", GetNode().GetName(),
                           grid->CellSize());
        return;
    }
    const std::vector<EnvironmentTile*> tiles = SortedGroundTiles();
    if (tiles.empty()) return;
    MeasureBorders(tiles);

    // Cells, not world units: the extents count cell sizes (a tile within
    // the tolerance of the next cell belongs to it).
    const int rows = CellsAcross(_maxRow - _minRow, _cellSize.y);
    const int columns = CellsAcross(_maxColumn - _minColumn, _cellSize.x);
    if (static_cast<long long>(rows) * columns > kMaxCellCount) {
        Engine::Log::Error("The board of {0} is too large: {1} rows, {2} columns", GetNode().GetName(), rows, columns);
        return;
    }
    _cells = CellArray(rows, columns);
    const std::vector<EnvironmentTile*> ground = OnGroundParent(tiles);
    FillCells(ground);
    SortAmongSiblings(ground);
}

// The ground parent's children in board order. Moving a node costs a search
// among its siblings, so nodes already in place are left alone: a sorted
// hierarchy (every rebuild) costs one pass.
void MapBuilder::SortAmongSiblings(const std::vector<EnvironmentTile*>& ground) {
    Engine::SceneNode* parent = _groundParent.Get();
    for (std::size_t n = 0; n < ground.size(); ++n) {
        Engine::SceneNode& node = ground[n]->GetNode();
        if (parent->GetChild(n) != &node) node.SetSiblingIndex(static_cast<int>(n));
    }
}

// By world z, then world x; ties keep hierarchy order.
std::vector<EnvironmentTile*> MapBuilder::SortedGroundTiles() const {
    std::vector<EnvironmentTile*> tiles = _tilemap->GetNode().GetComponentsInChildren<EnvironmentTile>();
    std::stable_sort(tiles.begin(), tiles.end(), [](const EnvironmentTile* a, const EnvironmentTile* b) {
        const Engine::Vec3 pa = a->GetNode().GetPosition();
        const Engine::Vec3 pb = b->GetNode().GetPosition();
        return pa.z != pb.z ? pa.z < pb.z : pa.x < pb.x;
    });
    return tiles;
}

void MapBuilder::MeasureBorders(const std::vector<EnvironmentTile*>& tiles) {
    const Engine::Vec3 first = tiles.front()->GetNode().GetPosition();
    _minRow = _maxRow = first.z;
    _minColumn = _maxColumn = first.x;
    for (const EnvironmentTile* tile : tiles) {
        const Engine::Vec3 p = tile->GetNode().GetPosition();
        _minRow = std::min(_minRow, p.z);
        _maxRow = std::max(_maxRow, p.z);
        _minColumn = std::min(_minColumn, p.x);
        _maxColumn = std::max(_maxColumn, p.x);
    }
}

// Only the ground parent's direct children become cells; the others still
// widen the borders.
std::vector<EnvironmentTile*> MapBuilder::OnGroundParent(const std::vector<EnvironmentTile*>& tiles) const {
    std::vector<EnvironmentTile*> ground;
    const Engine::SceneNode* parent = _groundParent.Get();
    if (!parent) return ground;
    for (EnvironmentTile* tile : tiles)
        if (tile->GetNode().GetParent() == parent) ground.push_back(tile);
    return ground;
}

// Walks the board in the order the tiles are sorted in. A tile that matches
// no position (off the cell centres, or a second tile on a filled position)
// stops the assignment: it and the tiles after it stay off the board.
void MapBuilder::FillCells(const std::vector<EnvironmentTile*>& ground) {
    std::size_t next = 0;
    for (int row = 0; row < _cells.RowCount(); ++row) {
        std::vector<Cell>& display = _listCells.emplace_back().List;
        for (int column = 0; column < _cells.ColumnCount(); ++column) {
            if (next < ground.size() && IsAtCell(*ground[next], row, column)) {
                display.emplace_back(ground[next]);
                _cells.At(row, column).Tile = ground[next];
                ++next;
            } else {
                display.emplace_back();
            }
        }
    }
}

bool MapBuilder::IsAtCell(const EnvironmentTile& tile, int row, int column) const {
    const Engine::Vec3 p = tile.GetNode().GetPosition();
    return std::abs(p.z - (_minRow + _cellSize.y * row)) < kCellTolerance &&
           std::abs(p.x - (_minColumn + _cellSize.x * column)) < kCellTolerance;
}

bool MapBuilder::FindOnBoard(const Engine::SceneNode& node, Engine::Vec2i& position) {
    position = PositionConverter().WorldToArrayPosition(node);
    // On a grid whose cells are not 1 unit wide a position can convert
    // without lying inside the cell array.
    if (position.x == -1 || position.y == -1 || !_cells.Contains(position)) {
        Engine::Log::Error("{0} is out of the map: {1}", node.GetName(), node.GetPosition());
        return false;
    }
    return true;
}

void MapBuilder::CollectMovable() {
    _movableObjects.clear();
    Engine::TileGrid* grid = _tilemap.Get();
    if (!grid) return;
    for (IBoardVehicle* vehicle : grid->GetNode().GetComponentsInChildren<IBoardVehicle>()) {
        Engine::Vec2i position;
        if (!FindOnBoard(vehicle->BoardNode(), position)) continue;
        TilePositionPair& pair = _movableObjects.emplace_back(vehicle);
        pair.SetPosition(position);
        _cells[position].Movable = pair.Tile;
        if (IsEditor()) ListCell(position)->Movable = pair.Tile;
    }
}

void MapBuilder::CollectTargets() {
    _exits.clear();
    Engine::TileGrid* grid = _tilemap.Get();
    if (!grid) return;
    for (IBoardExit* exit : grid->GetNode().GetComponentsInChildren<IBoardExit>()) {
        Engine::Vec2i position;
        if (!FindOnBoard(exit->BoardNode(), position)) continue;
        _exits.push_back({exit->AcceptedColor(), exit->ExitHandle(), position, exit->AcceptedDirection()});
    }
}

Cell* MapBuilder::ListCell(Engine::Vec2i position) {
    if (position.x < 0 || position.x >= static_cast<int>(_listCells.size())) return nullptr;
    std::vector<Cell>& row = _listCells[static_cast<std::size_t>(position.x)].List;
    if (position.y < 0 || position.y >= static_cast<int>(row.size())) return nullptr;
    return &row[static_cast<std::size_t>(position.y)];
}

bool MapBuilder::IsEditor() const { return Loop().Flags().isEditor; }

}  // namespace Kestrel
