#pragma once

// The triangles of one frame in world space, gathered on the CPU and sent
// to the GPU in one buffer: solid surfaces (lit, casting shadows) and
// particles (camera-facing quads blended over them). Building it anew each
// frame keeps nothing on the GPU that could outlive the scene it came from.

#include <cstdint>
#include <vector>

#include "engine/math/Rgba.h"
#include "engine/math/Vec3.h"
#include "frontends/gles/Mat4.h"

namespace Kestrel::Frontends {

struct SurfaceLook {
    Engine::Rgba color = Engine::Rgba::White();
    float gloss = 0.2f;  // 0: matte (rubber, ground) .. 1: glass and chrome
};

struct FrameGeometry {
    struct Vertex {
        float position[3];
        float normal[3];
        float color[4];
        float gloss;
    };
    struct ParticleVertex {
        float position[3];
        float corner[2];  // -1 or 1: which corner of the camera-facing quad
        float size;
        float color[4];
    };

    std::vector<Vertex> solid;
    std::vector<ParticleVertex> particles;

    void Clear() {
        solid.clear();
        particles.clear();
    }
    // One triangle; its corners counter-clockwise seen from outside.
    void AddTriangle(const Engine::Vec3& a, const Engine::Vec3& b, const Engine::Vec3& c, const Engine::Vec3& na,
                     const Engine::Vec3& nb, const Engine::Vec3& nc, const SurfaceLook& look);
    // An axis-aligned box of the given full size centred at centre in the
    // frame of placement.
    void AddBox(const Mat4& placement, const Engine::Vec3& centre, const Engine::Vec3& size, const SurfaceLook& look);
    // A wedge pointing along the frame's +z: a flat arrow head of the given
    // size, centred at centre.
    void AddArrow(const Mat4& placement, const Engine::Vec3& centre, const Engine::Vec3& size, const SurfaceLook& look);
    void AddParticle(const Engine::Vec3& position, float size, const Engine::Rgba& color);
};

}  // namespace Kestrel::Frontends
