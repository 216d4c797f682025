#pragma once

// One primitive of a renderer's mesh as scene data writes it: its kind, size,
// offset from the node and the material slot it is drawn with.

#include <array>
#include <string_view>
#include <utility>

#include "engine/data/EnumNames.h"
#include "engine/data/StructDescription.h"
#include "engine/math/Vec3.h"

namespace Kestrel::Engine {

enum class MeshKind { Box, BevelledBox, Cylinder, Wedge, Quad };

struct MeshShape {
    MeshKind kind = MeshKind::Box;
    // Box, bevelled box and wedge: the full extent. Cylinder: diameter in x
    // and z, height in y. Quad: width in x and depth in z (y is ignored).
    Vec3 size = Vec3::One();
    // Where the shape's centre sits in the node's frame.
    Vec3 offset = Vec3::Zero();
    // Bevelled box: how far the corners are cut.
    float bevel = 0.1f;
    // Cylinder: the number of sides around its axis.
    int segments = 12;
    int material = 0;

    static void Describe(StructDescription<MeshShape>& type) {
        type.Field("kind", &MeshShape::kind);
        type.Field("size", &MeshShape::size);
        type.Field("offset", &MeshShape::offset);
        type.Field("bevel", &MeshShape::bevel);
        type.Field("segments", &MeshShape::segments);
        type.Field("material", &MeshShape::material);
    }
};

}  // namespace Kestrel::Engine

template <>
struct Kestrel::Engine::EnumNames<Kestrel::Engine::MeshKind> {
    static constexpr std::array<std::pair<MeshKind, std::string_view>, 5> values{{
        {MeshKind::Box, "Box"},
        {MeshKind::BevelledBox, "BevelledBox"},
        {MeshKind::Cylinder, "Cylinder"},
        {MeshKind::Wedge, "Wedge"},
        {MeshKind::Quad, "Quad"},
    }};
};
