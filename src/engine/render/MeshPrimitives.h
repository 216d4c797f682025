#pragma once

// Builders of the primitive meshes models are made of. Each takes the full
// size and the offset of the shape's centre; faces have their own vertices
// so that normals stay flat.

#include "engine/math/Vec3.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshShape.h"

namespace Kestrel::Engine::MeshPrimitives {

Mesh Box(Vec3 size, Vec3 offset = Vec3::Zero());
// A box whose edges are cut by bevel (clamped to half the smallest side).
Mesh BevelledBox(Vec3 size, float bevel, Vec3 offset = Vec3::Zero());
// Axis along y; at least 3 segments.
Mesh Cylinder(Vec3 size, int segments, Vec3 offset = Vec3::Zero());
// A ramp: full height at the back (-z), down to nothing at the front (+z).
Mesh Wedge(Vec3 size, Vec3 offset = Vec3::Zero());
// A flat rectangle facing up (+y).
Mesh Quad(Vec3 size, Vec3 offset = Vec3::Zero());

Mesh Build(const MeshShape& shape);

}  // namespace Kestrel::Engine::MeshPrimitives
