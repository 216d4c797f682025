#pragma once

// The level's tile grid: cell size and the cell that holds a world position.

#include "engine/data/TypeDescription.h"
#include "engine/math/Vec3.h"
#include "engine/math/Vec3i.h"
#include "engine/scene/Component.h"

namespace Kestrel::Engine {

// A grid of cells in the world XZ plane, counted from its node's position
// (the grid node is not rotated or scaled): cell x runs along world x,
// cell y along world z and cell z along world y (height). The cell size
// follows the same order: (x width, z depth, y height).
class TileGrid : public Component {
public:
    static void Describe(TypeDescription<TileGrid>& type) { type.Field("cellSize", &TileGrid::_cellSize); }

    const Vec3& CellSize() const { return _cellSize; }
    void SetCellSize(const Vec3& cellSize) { _cellSize = cellSize; }

    // The cell that contains a world position.
    Vec3i WorldToCell(const Vec3& world) const;
    // The world position of the cell's lowest corner (smallest x, z, height).
    Vec3 CellToWorld(const Vec3i& cell) const;

private:
    Vec3 _cellSize{1, 1, 1};
};

}  // namespace Kestrel::Engine
