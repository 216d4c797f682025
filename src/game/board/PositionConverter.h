#pragma once

// Converts between world positions and board positions.

#include "engine/math/Vec2.h"
#include "engine/math/Vec2i.h"
#include "engine/math/Vec3.h"
#include "game/board/BorderValues.h"
#include "game/board/CellArray.h"

namespace Kestrel {

namespace Engine {
class SceneNode;
}

// Converts between world positions and board positions (row from world z,
// column from world x). Failures are logged and answered with -1 sentinels.
class PositionConverter {
public:
    // The converter reads cells through this reference; the owner keeps the
    // array alive (the map builder owns both).
    explicit PositionConverter(const CellArray& cells) : _cells(&cells) {}

    const CellArray& Cells() const { return *_cells; }
    void UpdateMap(const CellArray& cells) { _cells = &cells; }

    void SetBorders(float maxRow, float minRow, float maxColumn, float minColumn, Engine::Vec2 cellSize);
    void SetBorders(const BorderValues& borders, Engine::Vec2 cellSize);

    // (row, column) of the cell holding the node; (-1, -1) on failure.
    Engine::Vec2i WorldToArrayPosition(const Engine::SceneNode& node) const;
    // World position of the cell's ground tile with y = 0; (-1, -1, -1) on
    // failure, so callers can test y == -1.
    Engine::Vec3 ArrayToWorldPosition(int row, int column) const;

private:
    const CellArray* _cells;
    float _maxRow = 0;
    float _minRow = 0;
    float _maxColumn = 0;
    float _minColumn = 0;
    Engine::Vec2 _cellSize;
};

}  // namespace Kestrel
