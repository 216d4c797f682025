#pragma once

// Builds the frame view (FrameView.h) off a running game: the board picture
// from the board's own components, the things of the active scene at their
// nodes' world placements now (so a shaking fence or a rising container is
// seen where it is), every enabled mesh renderer's mesh in the materials it
// draws with, the particles playing, the scene camera's shake, and the
// interface's draw list. Nothing is written back to the scene.

#include <unordered_set>

#include "game/app/BoardPictureReader.h"
#include "game/app/FrameView.h"

namespace Kestrel::Engine {
class FrameLoop;
class Scene;
class SceneNode;
}  // namespace Kestrel::Engine

namespace Kestrel {

class FrameViewBuilder {
public:
    // The view of the loop's active scene as it stands; valid until the next
    // Build (the draw list's texts view the scene's own storage).
    FrameView& Build(Engine::FrameLoop& loop);
    // The screen and the interface's draw list alone, into the view's.
    const FrameView::Screen& BuildScreen(Engine::FrameLoop& loop);
    // The scene camera's offset from its rest pose; none without a camera.
    static FrameView::Shake ReadShake(const Engine::Scene& scene);
    static Placement PlacementOf(const Engine::SceneNode& node);

private:
    void ReadTiles(const Engine::Scene& scene);
    void ReadFences(const Engine::Scene& scene);
    void ReadExits(const Engine::Scene& scene);
    void ReadVehicles(const Engine::Scene& scene);
    void ReadMeshes(const Engine::Scene& scene);
    void ReadParticles(const Engine::Scene& scene);
    // Some enabled mesh is part of the thing at node (read by ReadMeshes).
    bool IsModelled(const Engine::SceneNode& node) const;

    BoardPictureReader _board;
    FrameView _view;
    std::unordered_set<const Engine::SceneNode*> _modelled;
};

}  // namespace Kestrel
