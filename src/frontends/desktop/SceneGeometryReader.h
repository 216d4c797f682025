#pragma once

// Reads what the desktop window draws in 3D off a running level scene: the
// ground tiles, fences, exits and the trucks behind them, built here from the
// board's own components at their nodes' world placements (so a shaking
// fence or a rising container is drawn where it is now), and every vehicle.
// Nothing is written back to the scene.

#include "engine/math/Vec3.h"
#include "frontends/desktop/FrameGeometry.h"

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

    // How far past the ground the camera keeps trucks in the picture, in cells.
    static constexpr float kTruckReach = 1.2f;

    // Appends the scene's solid geometry; answers the bounds the camera
    // frames: the ground, fences, and the trucks as far as kTruckReach.
    BoardBounds Read(const Engine::Scene& scene, FrameGeometry& out) const;

private:
    void AddGround(const Engine::Scene& scene, FrameGeometry& out, BoardBounds& bounds) const;
    void AddFences(const Engine::Scene& scene, FrameGeometry& out) const;
    void AddExits(const Engine::Scene& scene, FrameGeometry& out, BoardBounds& trucks) const;
    void AddVehicles(const Engine::Scene& scene, FrameGeometry& out) const;
};

// The node's world placement as a matrix.
Mat4 WorldPlacement(const Engine::SceneNode& node);

}  // namespace Kestrel::Frontends
