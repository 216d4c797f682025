/*
 * Builds each shape by handing corner lists to AddPolygon, which finds the winding and the normal
 * from a point inside the shape, so a builder may list corners in either direction. The sides of a
 * cylinder are the exception: they write their own vertices and have to get the winding right
 * themselves. Finished meshes pass through Single, which covers them with one submesh.
 */
#include "engine/render/MeshPrimitives.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace Kestrel::Engine::MeshPrimitives {

namespace {

// Adds a flat convex polygon given in cyclic order; the winding is turned
// so that the face looks away from the centre `inside`.
void AddPolygon(Mesh& mesh, std::vector<Vec3> corners, Vec3 inside) {
    // Needs at least three corners, since the first three alone give the normal.
    Vec3 normal = Vec3::Cross(corners[1] - corners[0], corners[2] - corners[0]);
    Vec3 centre{};
    for (const Vec3& corner : corners) centre = centre + corner;
    centre = centre * (1.0f / static_cast<float>(corners.size()));
    // A normal that points back towards `inside` means the corners run clockwise seen from
    // outside. Order and normal are turned together so that they keep agreeing.
    if (Vec3::Dot(normal, centre - inside) < 0) {
        std::reverse(corners.begin(), corners.end());
        normal = normal * -1.0f;
    }
    normal = normal.Normalized();
    const auto base = static_cast<std::uint32_t>(mesh.positions.size());
    for (const Vec3& corner : corners) {
        mesh.positions.push_back(corner);
        mesh.normals.push_back(normal);
    }
    // A fan around the first corner: four corners give the triangles 0 1 2 and 0 2 3. This covers
    // the face only because it is convex.
    for (std::uint32_t i = 1; i + 1 < corners.size(); ++i) {
        mesh.indices.push_back(base);
        mesh.indices.push_back(base + i);
        mesh.indices.push_back(base + i + 1);
    }
}

Mesh Single(Mesh mesh) {
    // The run is measured here, so this has to come after the last index is added.
    mesh.submeshes.push_back({0, mesh.indices.size(), 0});
    return mesh;
}

float Axis(const Vec3& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

}  // namespace

// A bevel of 0 makes BevelledBox stop after its six plain faces.
Mesh Box(Vec3 size, Vec3 offset) { return BevelledBox(size, 0, offset); }

Mesh BevelledBox(Vec3 size, float bevel, Vec3 offset) {
    const Vec3 half = size * 0.5f;
    // With size (2, 1, 4) and bevel 0.8 the half extents are 1, 0.5 and 2, so the cut is limited
    // to 0.5.
    const float cut = std::clamp(bevel, 0.0f, std::min({half.x, half.y, half.z}));
    // The point of the face across `axis` (sign s) nearest to the corner
    // with signs (sx, sy, sz).
    auto onFace = [&](int axis, std::array<float, 3> signs) {
        // Only the face's own axis keeps the full half extent. With half extents of 1, a cut of
        // 0.25 and all signs positive, axis 0 gives (1, 0.75, 0.75).
        float out[3];
        for (int i = 0; i < 3; ++i)
            out[i] = signs[i] * (i == axis ? Axis(half, i) : Axis(half, i) - cut);
        return Vec3{out[0], out[1], out[2]} + offset;
    };
    Mesh mesh;
    for (int axis = 0; axis < 3; ++axis) {
        const int u = (axis + 1) % 3, v = (axis + 2) % 3;
        for (float s : {-1.0f, 1.0f}) {
            std::vector<Vec3> face;
            // The sign pairs walk around the face, as AddPolygon needs its corners in cyclic
            // order.
            for (auto [su, sv] : {std::pair{-1.0f, -1.0f}, {1.0f, -1.0f}, {1.0f, 1.0f}, {-1.0f, 1.0f}}) {
                std::array<float, 3> signs{};
                signs[axis] = s;
                signs[u] = su;
                signs[v] = sv;
                face.push_back(onFace(axis, signs));
            }
            AddPolygon(mesh, face, offset);
        }
    }
    // Without a cut the strips and corner triangles would have no area.
    if (cut <= 0) return Single(std::move(mesh));
    // The strips along the edges and the triangles at the corners.
    for (int along = 0; along < 3; ++along) {
        const int i = (along + 1) % 3, j = (along + 2) % 3;
        for (float si : {-1.0f, 1.0f})
            for (float sj : {-1.0f, 1.0f}) {
                auto signs = [&](float sl) {
                    std::array<float, 3> out{};
                    out[i] = si;
                    out[j] = sj;
                    out[along] = sl;
                    return out;
                };
                // Each strip joins the border of face i to the border of face j along their common
                // edge. The second pair runs backwards to keep the four corners cyclic.
                AddPolygon(mesh, {onFace(i, signs(-1)), onFace(i, signs(1)), onFace(j, signs(1)), onFace(j, signs(-1))},
                           offset);
            }
    }
    // One triangle per box corner, between the nearest points of the three faces that meet there.
    for (float sx : {-1.0f, 1.0f})
        for (float sy : {-1.0f, 1.0f})
            for (float sz : {-1.0f, 1.0f})
                AddPolygon(mesh, {onFace(0, {sx, sy, sz}), onFace(1, {sx, sy, sz}), onFace(2, {sx, sy, sz})}, offset);
    return Single(std::move(mesh));
}

Mesh Cylinder(Vec3 size, int segments, Vec3 offset) {
    const int sides = std::max(segments, 3);
    const float rx = size.x * 0.5f, rz = size.z * 0.5f, hy = size.y * 0.5f;
    Mesh mesh;
    std::vector<Vec3> top, bottom;
    for (int k = 0; k < sides; ++k) {
        // The ring starts at +z and turns towards +x: with four sides, k = 1 lies at 90 degrees,
        // on +x.
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(k) / static_cast<float>(sides);
        top.push_back(Vec3{rx * std::sin(angle), hy, rz * std::cos(angle)} + offset);
        bottom.push_back(Vec3{rx * std::sin(angle), -hy, rz * std::cos(angle)} + offset);
    }
    // AddPolygon gets copies, so if it reverses a cap, the rings used for the sides below keep
    // their order.
    AddPolygon(mesh, top, offset);
    AddPolygon(mesh, bottom, offset);
    // Sides with smooth normals.
    for (int k = 0; k < sides; ++k) {
        // The last side wraps round to corner 0 and closes the ring.
        const int next = (k + 1) % sides;
        const auto base = static_cast<std::uint32_t>(mesh.positions.size());
        for (const Vec3& corner : {bottom[k], bottom[next], top[next], top[k]}) {
            mesh.positions.push_back(corner);
            const Vec3 radial = corner - offset;
            mesh.normals.push_back(Vec3{radial.x, 0, radial.z}.Normalized());
        }
        // Counter-clockwise seen from outside: bottom k, bottom next, top next, top k.
        for (std::uint32_t index : {0u, 1u, 2u, 0u, 2u, 3u}) mesh.indices.push_back(base + index);
    }
    return Single(std::move(mesh));
}

Mesh Wedge(Vec3 size, Vec3 offset) {
    const Vec3 h = size * 0.5f;
    // The offset itself lies on the slope and could not tell its two sides apart. This is the
    // centroid of the triangular profile: its corner heights -h.y, -h.y and h.y average to -h.y /
    // 3, and z works the same way.
    const Vec3 centre = offset + Vec3{0, -h.y / 3, -h.z / 3};  // inside the ramp
    auto at = [&](float x, float y, float z) { return Vec3{x, y, z} + offset; };
    Mesh mesh;
    AddPolygon(mesh, {at(-h.x, -h.y, -h.z), at(h.x, -h.y, -h.z), at(h.x, -h.y, h.z), at(-h.x, -h.y, h.z)}, centre);
    AddPolygon(mesh, {at(-h.x, -h.y, -h.z), at(h.x, -h.y, -h.z), at(h.x, h.y, -h.z), at(-h.x, h.y, -h.z)}, centre);
    AddPolygon(mesh, {at(-h.x, h.y, -h.z), at(h.x, h.y, -h.z), at(h.x, -h.y, h.z), at(-h.x, -h.y, h.z)}, centre);
    AddPolygon(mesh, {at(-h.x, -h.y, -h.z), at(-h.x, h.y, -h.z), at(-h.x, -h.y, h.z)}, centre);
    AddPolygon(mesh, {at(h.x, -h.y, -h.z), at(h.x, h.y, -h.z), at(h.x, -h.y, h.z)}, centre);
    return Single(std::move(mesh));
}

Mesh Quad(Vec3 size, Vec3 offset) {
    const float hx = size.x * 0.5f, hz = size.z * 0.5f;
    Mesh mesh;
    // The reference point lies one unit below the plane, which makes AddPolygon turn the face
    // upwards.
    AddPolygon(mesh,
               {Vec3{-hx, 0, -hz} + offset, Vec3{hx, 0, -hz} + offset, Vec3{hx, 0, hz} + offset,
                Vec3{-hx, 0, hz} + offset},
               offset - Vec3::Up());
    return Single(std::move(mesh));
}

Mesh Build(const MeshShape& shape) {
    switch (shape.kind) {
        case MeshKind::BevelledBox: return BevelledBox(shape.size, shape.bevel, shape.offset);
        case MeshKind::Cylinder: return Cylinder(shape.size, shape.segments, shape.offset);
        case MeshKind::Wedge: return Wedge(shape.size, shape.offset);
        case MeshKind::Quad: return Quad(shape.size, shape.offset);
        case MeshKind::Box: break;
    }
    // Box leaves the switch to arrive here, as would a value outside the enum.
    return Box(shape.size, shape.offset);
}

}  // namespace Kestrel::Engine::MeshPrimitives
