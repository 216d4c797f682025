/*
 * Converts between world positions and board positions, with rows along world z and columns along
 * world x. The way to the board is arithmetic on the borders and the cell size; the way back reads
 * the position of the tile stored in the cell array. MapBuilder therefore hands over the cells and
 * the borders before it converts any node. Failures are logged and answered with a marker value
 * that callers must test for.
 */
#include "game/board/PositionConverter.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneNode.h"
#include "game/board/EnvironmentTile.h"

namespace Kestrel {

namespace {
constexpr Engine::Vec2i kFailedPosition{-1, -1};
// A successful conversion returns a y of 0, so the y of -1 tells a failure apart from a real
// position.
constexpr Engine::Vec3 kFailedWorldPosition{-1, -1, -1};
}  // namespace

void PositionConverter::SetBorders(float maxRow, float minRow, float maxColumn, float minColumn,
                                   Engine::Vec2 cellSize) {
    _maxRow = maxRow;
    _minRow = minRow;
    _maxColumn = maxColumn;
    _minColumn = minColumn;
    _cellSize = cellSize;
}

void PositionConverter::SetBorders(const BorderValues& borders, Engine::Vec2 cellSize) {
    SetBorders(borders.maxRow, borders.minRow, borders.maxColumn, borders.minColumn, cellSize);
}

Engine::Vec2i PositionConverter::WorldToArrayPosition(const Engine::SceneNode& node) const {
    // With a single row there is no extent to measure rows against.
    if (_maxRow == _minRow) {
        Engine::Log::Error("Something wrong with borders. They are the same! Quiting");
        return kFailedPosition;
    }
    // A cell size of zero would divide by zero below.
    if (_cellSize.x <= 0 || _cellSize.y <= 0) {
        Engine::Log::Error("Wrong cell size of the map: {0}", _cellSize);
        return kFailedPosition;
    }
    const Engine::Vec3 world = node.GetPosition();
    // The borders themselves are allowed. Without the lower test, a node half a cell below the
    // first row would give -0.5, which truncates to row 0.
    if (world.z > _maxRow || world.z < _minRow) {
        Engine::Log::Error("Wrong position of {0}! {1}", node.GetName(), world.z);
        return kFailedPosition;
    }
    if (world.x > _maxColumn || world.x < _minColumn) {
        Engine::Log::Error("Wrong position of {0}! {1}", node.GetName(), world.x);
        return kFailedPosition;
    }
    // Both quotients are >= 0 here, so truncation is the floor.
    return {static_cast<int>((world.z - _minRow) / _cellSize.y), static_cast<int>((world.x - _minColumn) / _cellSize.x)};
}

Engine::Vec3 PositionConverter::ArrayToWorldPosition(int row, int column) const {
    if (_cells->IsEmpty()) {
        Engine::Log::Error("Something wrong with map array. It's not ! Quit calculating");
        return kFailedWorldPosition;
    }
    if (row < 0 || row >= _cells->RowCount()) {
        Engine::Log::Error("Wrong position! {0}", row);
        return kFailedWorldPosition;
    }
    if (column < 0 || column >= _cells->ColumnCount()) {
        Engine::Log::Error("Wrong position! {0}", column);
        return kFailedWorldPosition;
    }
    const EnvironmentTile* tile = _cells->At(row, column).Tile.Get();
    // A position without a tile has no world position, even inside the array; a tile that is being
    // destroyed counts as missing too.
    if (!tile || tile->GetNode().IsBeingDestroyed()) {
        Engine::Log::Error("Something went wrong and smbd asking for a position outside the map.");
        return kFailedWorldPosition;
    }
    const Engine::Vec3 world = tile->GetNode().GetPosition();
    return {world.x, 0, world.z};
}

}  // namespace Kestrel
