#pragma once

// A triangle mesh as plain data that any front-end can upload: one vertex
// list and, per material slot, a run of triangle indices.

#include <cstdint>
#include <vector>

#include "engine/math/Vec3.h"

namespace Kestrel::Engine {

struct Mesh {
    // A run of indices drawn with the renderer's material at `material`.
    struct Submesh {
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;
        int material = 0;
    };

    std::vector<Vec3> positions;
    std::vector<Vec3> normals;  // one per position
    std::vector<std::uint32_t> indices;  // three per triangle, counter-clockwise seen from outside
    std::vector<Submesh> submeshes;

    std::size_t VertexCount() const { return positions.size(); }
    std::size_t TriangleCount() const { return indices.size() / 3; }
    // Appends other's triangles as one more submesh drawn with material.
    void Append(const Mesh& other, int material);
};

}  // namespace Kestrel::Engine
