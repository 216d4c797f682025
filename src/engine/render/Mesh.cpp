/*
 * Joins meshes by copying the other's vertices behind the existing ones and shifting its indices
 * by the old vertex count.
 */
#include "engine/render/Mesh.h"

namespace Kestrel::Engine {

void Mesh::Append(const Mesh& other, int material) {
    const auto base = static_cast<std::uint32_t>(positions.size());
    positions.insert(positions.end(), other.positions.begin(), other.positions.end());
    normals.insert(normals.end(), other.normals.begin(), other.normals.end());
    // Built before the loop grows indices, so firstIndex is the old end.
    Submesh run{indices.size(), other.indices.size(), material};
    for (std::uint32_t index : other.indices) indices.push_back(base + index);
    submeshes.push_back(run);
}

}  // namespace Kestrel::Engine
