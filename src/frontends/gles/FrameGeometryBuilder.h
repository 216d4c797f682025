#pragma once

// Turns the game's frame view into the triangles the renderer draws: every
// mesh of the view in its surfaces' colours and gloss; the ground tiles,
// fences, exit pads and trucks that have no mesh of their own in shapes of
// this renderer's, and such vehicles as plain cars; and the particles.

#include <string_view>

#include "engine/math/Vec3.h"
#include "frontends/gles/FrameGeometry.h"
#include "frontends/gles/Mat4.h"
#include "frontends/gles/SceneRenderer.h"
#include "game/app/FrameView.h"
#include "game/app/SceneLook.h"

namespace Kestrel::Frontends {

struct BoardBounds {
    Engine::Vec3 min;
    Engine::Vec3 max;
    bool empty = true;
    void Add(const Engine::Vec3& point);
    Engine::Vec3 Centre() const { return (min + max) * 0.5f; }
};

class FrameGeometryBuilder {
public:
    // Height of a ground tile's top face above the board's plane.
    static constexpr float kGroundTop = 0.0f;
    static constexpr float kGroundThickness = 0.16f;
    // The floor the board stands on: how far below the board, and how wide.
    static constexpr float kFloorDepth = 0.25f;
    static constexpr float kFloorSize = 80;
    // How far past the ground the camera keeps trucks in the picture, in cells.
    static constexpr float kTruckReach = 1.2f;

    // Appends the view's solid geometry; answers the bounds the camera
    // frames: the ground, fences, and the trucks as far as kTruckReach.
    BoardBounds Build(const FrameView& view, const SceneLook& look, FrameGeometry& out) const;
    // Appends the live particles, as seen from camera.
    void AddParticles(const FrameView& view, const CameraView& camera, FrameGeometry& out) const;

private:
    void AddGround(const FrameView& view, const SceneLook& look, FrameGeometry& out, BoardBounds& bounds) const;
    void AddFloor(const BoardBounds& ground, const SceneLook& look, FrameGeometry& out) const;
    void AddFences(const FrameView& view, FrameGeometry& out) const;
    void AddExitPads(const FrameView& view, FrameGeometry& out) const;
    void AddTrucks(const FrameView& view, FrameGeometry& out, BoardBounds& trucks) const;
    void AddVehicles(const FrameView& view, FrameGeometry& out) const;
    void AddMeshes(const FrameView& view, FrameGeometry& out) const;
};

// How glossy a material's look is drawn (paint, glass, metal, rubber, ...).
float GlossOf(std::string_view look);

// A placement of the view as a matrix.
Mat4 MatrixOf(const Placement& placement);

}  // namespace Kestrel::Frontends
