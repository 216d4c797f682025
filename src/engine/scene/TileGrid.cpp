#include "engine/scene/TileGrid.h"

#include <cmath>

#include "engine/scene/SceneNode.h"

namespace Kestrel::Engine {

namespace {
// A zero size would divide by zero; such an axis puts everything in cell 0.
int CellIndex(float coordinate, float size) {
    if (size == 0) return 0;
    return static_cast<int>(std::floor(coordinate / size));
}
}  // namespace

Vec3i TileGrid::WorldToCell(const Vec3& world) const {
    const Vec3 local = world - GetNode().GetPosition();
    return {CellIndex(local.x, _cellSize.x), CellIndex(local.z, _cellSize.y), CellIndex(local.y, _cellSize.z)};
}

Vec3 TileGrid::CellToWorld(const Vec3i& cell) const {
    const Vec3 origin = GetNode().GetPosition();
    return {origin.x + static_cast<float>(cell.x) * _cellSize.x, origin.y + static_cast<float>(cell.z) * _cellSize.z,
            origin.z + static_cast<float>(cell.y) * _cellSize.y};
}

}  // namespace Kestrel::Engine
