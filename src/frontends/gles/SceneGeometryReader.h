#pragma once

// Reads what the renderer draws in 3D off a running level scene: the
// ground tiles, fences, exits and the trucks behind them, built here from the
// board's own components at their nodes' world placements (so a shaking
// fence or a rising container is drawn where it is now); every mesh
// renderer's mesh in its materials' colours (the vehicles' models); and the
// live particles. Nothing is written back to the scene.

#include <string_view>

#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "frontends/gles/FrameGeometry.h"
#include "frontends/gles/SceneRenderer.h"
#include "game/app/SceneLook.h"

namespace Kestrel::Engine {
class Scene;
class SceneNode;
}  // namespace Kestrel::Engine

namespace Kestrel::Frontends {

struct BoardBounds {
    Engine::Vec3 min;
    Engine::Vec3 max;
    bool empty = true;
    void Add(const Engine::Vec3& point);
    Engine::Vec3 Centre() const { return (min + max) * 0.5f; }
};

class SceneGeometryReader {
public:
    // Height of a ground tile's top face above the board's plane.
    static constexpr float kGroundTop = 0.0f;
    static constexpr float kGroundThickness = 0.16f;
    // The floor the board stands on: how far below the board, and how wide.
    static constexpr float kFloorDepth = 0.25f;
    static constexpr float kFloorSize = 80;

    // The vertical field of view things hung under the scene's camera are
    // placed for (the usual engine default), in degrees.
    static constexpr float kSceneCameraFov = 60;
    // How far past the ground the camera keeps trucks in the picture, in cells.
    static constexpr float kTruckReach = 1.2f;

    // Appends the scene's solid geometry, the ground in the look's colours;
    // answers the bounds the camera frames: the ground, fences, and the
    // trucks as far as kTruckReach.
    BoardBounds Read(const Engine::Scene& scene, const SceneLook& look, FrameGeometry& out) const;
    // Appends the live particles, as seen from view.
    void AddParticles(const Engine::Scene& scene, const CameraView& view, FrameGeometry& out) const;

private:
    void AddGround(const Engine::Scene& scene, const SceneLook& look, FrameGeometry& out, BoardBounds& bounds) const;
    void AddFloor(const BoardBounds& ground, const SceneLook& look, FrameGeometry& out) const;
    void AddFences(const Engine::Scene& scene, FrameGeometry& out) const;
    void AddExits(const Engine::Scene& scene, FrameGeometry& out, BoardBounds& trucks) const;
    // Vehicles that have no model of their own yet are drawn as plain cars.
    void AddVehicles(const Engine::Scene& scene, FrameGeometry& out) const;
    void AddMeshes(const Engine::Scene& scene, FrameGeometry& out) const;
};

// The scene camera's shake: how far its node is from its rest pose now.
struct CameraShakeOffset {
    Engine::Vec3 position;
    Engine::Quat turn = Engine::Quat::Identity();
};
CameraShakeOffset ReadCameraShake(const Engine::Scene& scene);

// How glossy a material's look is drawn (paint, glass, metal, rubber, ...).
float GlossOf(std::string_view look);

// The node's world placement as a matrix.
Mat4 WorldPlacement(const Engine::SceneNode& node);

}  // namespace Kestrel::Frontends
