/*
 * Turns simple shapes into world-space triangles and appends them to two vertex lists, one for
 * solid surfaces and one for particles. Boxes and arrows are built around a centre in a local
 * frame, carried into the world by the placement matrix and passed on to AddTriangle. Nothing here
 * empties the lists, so the owner calls Clear before gathering the next frame.
 */
#include "frontends/gles/FrameGeometry.h"

namespace Kestrel::Frontends {

using Engine::Vec3;

namespace {

FrameGeometry::Vertex MakeVertex(const Vec3& p, const Vec3& n, const SurfaceLook& look) {
    return {{p.x, p.y, p.z}, {n.x, n.y, n.z}, {look.color.r, look.color.g, look.color.b, look.color.a}, look.gloss};
}

}  // namespace

void FrameGeometry::AddTriangle(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& na, const Vec3& nb,
                                const Vec3& nc, const SurfaceLook& look) {
    solid.push_back(MakeVertex(a, na, look));
    solid.push_back(MakeVertex(b, nb, look));
    solid.push_back(MakeVertex(c, nc, look));
}

void FrameGeometry::AddBox(const Mat4& placement, const Vec3& centre, const Vec3& size, const SurfaceLook& look) {
    // Half sizes: a box of size (2, 4, 6) has its +x face at centre + (1, -2, -3), (1, -2, 3), (1,
    // 2, 3) and (1, 2, -3).
    const Vec3 h = size * 0.5f;
    // Each face: its outward normal and two axes spanning it, ordered so
    // that corners run counter-clockwise seen from outside.
    struct Face {
        Vec3 normal, u, v;
    };
    static constexpr Face kFaces[] = {
        {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},  {{-1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},
        {{0, -1, 0}, {0, 0, 1}, {1, 0, 0}}, {{0, 0, 1}, {0, 1, 0}, {1, 0, 0}},  {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},
    };
    for (const Face& face : kFaces) {
        const Vec3 n = Vec3::Scale(face.normal, h);
        const Vec3 u = Vec3::Scale(face.u, h);
        const Vec3 v = Vec3::Scale(face.v, h);
        const Vec3 corners[4] = {centre + n - u - v, centre + n + u - v, centre + n + u + v, centre + n - u + v};
        Vec3 world[4];
        for (int i = 0; i < 4; ++i) world[i] = placement.TransformPoint(corners[i]);
        // A matrix from Mat4::Placement also scales this direction, but a face normal lies along
        // one axis, so normalising leaves just the rotated axis, even when the scale is uneven.
        const Vec3 normal = placement.TransformDirection(face.normal).Normalized();
        // The renderer draws both sides of every triangle, so the winding
        // only has to be the same for all.
        AddTriangle(world[0], world[2], world[1], normal, normal, normal, look);
        AddTriangle(world[0], world[3], world[2], normal, normal, normal, look);
    }
}

void FrameGeometry::AddArrow(const Mat4& placement, const Vec3& centre, const Vec3& size, const SurfaceLook& look) {
    const Vec3 h = size * 0.5f;
    // With size.x 2 and size.z 4 the tip lies 2 ahead of the centre, the base corners 1 to each
    // side and 2 behind.
    const Vec3 tip = placement.TransformPoint(centre + Vec3{0, 0, h.z});
    const Vec3 left = placement.TransformPoint(centre + Vec3{-h.x, 0, -h.z});
    const Vec3 right = placement.TransformPoint(centre + Vec3{h.x, 0, -h.z});
    const Vec3 up = placement.TransformDirection(Vec3::Up()).Normalized();
    AddTriangle(tip, right, left, up, up, up, look);
}

void FrameGeometry::AddParticle(const Vec3& position, float size, const Engine::Rgba& color) {
    static constexpr float kCorners[6][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, -1}, {1, 1}, {-1, 1}};
    // The six vertices share one position and differ just in corner; GameView's ParticlesDrawn
    // counts on exactly six per particle.
    for (const auto& corner : kCorners)
        particles.push_back({{position.x, position.y, position.z}, {corner[0], corner[1]}, size,
                             {color.r, color.g, color.b, color.a}});
}

}  // namespace Kestrel::Frontends
