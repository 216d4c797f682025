/*
 * Refills one reused view object from the active scene: its meshes, tiles, fences, exits with
 * their trucks, vehicles, particles, camera shake and screen. The mesh pass has to run before the
 * board passes, because it gathers in a shared set the nodes that own an enabled mesh. The board
 * passes then look their own nodes up in that set to flag each entry as modelled or not.
 */
#include "game/app/FrameViewBuilder.h"

#include <algorithm>

#include "engine/camera/CameraShaker.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleWorld.h"
#include "engine/platform/ScreenInfo.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneNode.h"
#include "engine/ui/UiSystem.h"
#include "game/board/EnvironmentTile.h"
#include "game/board/FenceTile.h"
#include "game/board/MapBuilder.h"
#include "game/exits/ExitTile.h"
#include "game/exits/TruckContainer.h"
#include "game/exits/TruckPlaceManager.h"
#include "game/feedback/VehicleColors.h"
#include "game/movement/MovableTile.h"

namespace Kestrel {

using Engine::Quat;
using Engine::Vec3;

namespace {

// Degrees for the y angle of Quat::Euler. A direction the switch does not list,
// MoveDirection::None among them, gives 0.
float Yaw(MoveDirection direction) {
    switch (direction) {
        case MoveDirection::Right: return 90;
        case MoveDirection::Down: return 180;
        case MoveDirection::Left: return -90;
        default: return 0;
    }
}

// Placement follows this node, while the modelled flag is looked up by the tile's own node, since
// OwnerOf returns the node carrying the component and not the model below it.
const Engine::SceneNode& DrawnNode(const BaseTile& tile) {
    const Engine::SceneNode* model = tile.Model();
    return model ? *model : tile.GetNode();
}

// The thing of the board a mesh is part of: the nearest node at or above it
// that is a ground tile, fence, exit, truck container or vehicle (a vehicle
// parked in a truck is the vehicle's, not the truck's).
const Engine::SceneNode* OwnerOf(const Engine::SceneNode& meshNode) {
    // The walk starts at the mesh's own node and stops at the first match, so a vehicle parked
    // under a container does not make that container count as modelled.
    for (const Engine::SceneNode* node = &meshNode; node; node = node->GetParent())
        if (node->GetComponent<MovableTile>() || node->GetComponent<TruckContainer>() ||
            node->GetComponent<ExitTile>() || node->GetComponent<FenceTile>() || node->GetComponent<EnvironmentTile>())
            return node;
    return nullptr;
}

}  // namespace

Placement FrameViewBuilder::PlacementOf(const Engine::SceneNode& node) {
    return {node.GetPosition(), node.GetRotation(), node.GetLossyScale()};
}

FrameView& FrameViewBuilder::Build(Engine::FrameLoop& loop) {
    const Engine::Scene& scene = loop.ActiveScene();
    _view.sceneName = scene.GetName();
    _view.board = _board.Read(scene);
    // The lists outlive the frame, so without clearing them each build would append to the one
    // before.
    _view.tiles.clear();
    _view.fences.clear();
    _view.exitPads.clear();
    _view.trucks.clear();
    _view.vehicles.clear();
    _view.meshes.clear();
    _view.particles.clear();
    // The set holds bare node addresses. Entries kept from an earlier frame could match a new node
    // created at the address of a destroyed one.
    _modelled.clear();
    ReadMeshes(scene);
    ReadTiles(scene);
    ReadFences(scene);
    ReadExits(scene);
    ReadVehicles(scene);
    ReadParticles(scene);
    _view.shake = ReadShake(scene);
    BuildScreen(loop);
    return _view;
}

// Leaves the rest of the view as the last Build filled it. The returned reference points into the
// view, so the next call overwrites what it shows.
const FrameView::Screen& FrameViewBuilder::BuildScreen(Engine::FrameLoop& loop) {
    const Engine::ScreenInfo& screen = loop.Screen();
    FrameView::Screen& out = _view.screen;
    out.width = screen.Width();
    out.height = screen.Height();
    out.safeArea = screen.SafeArea();
    out.interface = Engine::UiSystem::Of(loop).BuildDrawList();
    return out;
}

void FrameViewBuilder::ReadTiles(const Engine::Scene& scene) {
    MapBuilder* map = scene.FindComponent<MapBuilder>();
    if (!map) return;
    CellArray& cells = map->Cells();
    const int rows = map->RowCount(), columns = map->ColumnCount();
    // Cells without a tile are skipped, so an entry's index says nothing about its cell; each
    // entry carries its own row and column instead.
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            if (const EnvironmentTile* tile = cells.At(row, column).Tile.Get())
                _view.tiles.push_back({row, column, PlacementOf(DrawnNode(*tile)), IsModelled(tile->GetNode())});
}

void FrameViewBuilder::ReadFences(const Engine::Scene& scene) {
    for (const FenceTile* fence : scene.FindComponents<FenceTile>()) {
        const Engine::SceneNode* model = fence->GetNode().Find("Model");
        _view.fences.push_back(
            {fence->WallPosition, PlacementOf(model ? *model : fence->GetNode()), IsModelled(fence->GetNode())});
    }
}

void FrameViewBuilder::ReadExits(const Engine::Scene& scene) {
    for (const ExitTile* exit : scene.FindComponents<ExitTile>()) {
        const ColorType color = exit->AcceptedColor();
        const Engine::Rgba paint = VehicleColor(color);
        const Engine::SceneNode& node = exit->GetNode();
        // The pad takes only its position from the node. Its rotation comes from the accepted
        // direction, so an exit accepting Right is turned 90 degrees however its node is rotated.
        _view.exitPads.push_back({color, paint,
                                  {node.GetPosition(), Quat::Euler(0, Yaw(exit->AcceptedDirection()), 0), Vec3::One()},
                                  IsModelled(node)});

        const auto* truck = node.GetComponent<TruckPlaceManager>();
        if (!truck) continue;
        const int places = std::max(1, truck->PlacesPerContainer());
        // Goes to the first container that is alive and active, not simply the first listed: if
        // the first is inactive, the second leads.
        bool leading = true;
        for (const auto& handle : truck->Containers()) {
            const TruckContainer* container = handle.Get();
            if (!container || !container->GetNode().IsActiveInHierarchy()) continue;
            // The slots are listed for the whole truck, so they are matched by container. With two
            // slots occupied in one container and one in another, the counts are 2 and 1.
            int filled = 0;
            for (const PositionsToOccupy& slot : truck->Slots())
                if (slot.IsOccupied && slot.Container.Get() == container) ++filled;
            _view.trucks.push_back({color, paint, PlacementOf(container->GetNode()), places, filled, leading,
                                    IsModelled(container->GetNode())});
            leading = false;
        }
    }
}

void FrameViewBuilder::ReadVehicles(const Engine::Scene& scene) {
    for (const MovableTile* vehicle : scene.FindComponents<MovableTile>()) {
        _view.vehicles.push_back({vehicle->GetNode().GetName(), vehicle->ColorType(), VehicleColor(vehicle->ColorType()),
                                  PlacementOf(DrawnNode(*vehicle)), IsModelled(vehicle->GetNode())});
    }
}

void FrameViewBuilder::ReadMeshes(const Engine::Scene& scene) {
    for (const Engine::MeshRenderer* renderer : scene.FindComponents<Engine::MeshRenderer>()) {
        // A thing whose renderers are all disabled gets no mesh item and does not count as
        // modelled.
        if (!renderer->IsEnabled()) continue;
        FrameView::MeshItem item;
        // Points at the renderer's mesh without copying it, so the item must not be used once that
        // mesh is gone.
        item.mesh = &renderer->GetMesh();
        item.placement = PlacementOf(renderer->GetNode());
        // One surface is pushed per submesh, a default one where there is no material, so both
        // lists keep the same order and length.
        for (const Engine::Mesh::Submesh& part : item.mesh->submeshes) {
            // A negative index is raised to 0 first; cast directly, -1 would become the largest
            // size_t.
            const Engine::Material* material = renderer->DrawnMaterial(static_cast<std::size_t>(std::max(0, part.material)));
            item.surfaces.push_back(material ? FrameView::Surface{material->color, material->look} : FrameView::Surface{});
        }
        _view.meshes.push_back(std::move(item));
        if (const Engine::SceneNode* owner = OwnerOf(renderer->GetNode())) _modelled.insert(owner);
    }
}

void FrameViewBuilder::ReadParticles(const Engine::Scene& scene) {
    const Engine::CameraShaker* shaker = scene.FindComponent<Engine::CameraShaker>();
    const Engine::SceneNode* camera = shaker ? &shaker->GetNode() : nullptr;
    // The camera is the node carrying the shaker. Without one, no particle is treated as attached
    // to it.
    const Quat toCamera = camera ? camera->GetRotation().Inverse() : Quat::Identity();
    for (const Engine::ParticleSystem* system : scene.Loop().Service<Engine::ParticleWorld>().Playing()) {
        const Engine::SceneNode& node = system->GetNode();
        const bool local = system->Space() == Engine::SimulationSpace::Local;
        const Placement placement = local ? PlacementOf(node) : Placement{};
        // Only the x scale counts: a particle of size 0.5 under an x scale of 2 is reported as 1.
        const float scale = local ? node.GetLossyScale().x : 1.0f;
        const bool withCamera = camera && node.IsChildOf(camera);
        for (const Engine::Particle& particle : system->Particles()) {
            Vec3 position = placement.Apply(particle.position);
            // Moves the world position into the camera's frame. With an unrotated camera at (0,
            // 10, 0), a particle at (0, 10, 5) becomes (0, 0, 5); the last field tells the reader
            // which frame applies.
            if (withCamera) position = toCamera * (position - camera->GetPosition());
            _view.particles.push_back({position, particle.size * scale, particle.color, withCamera});
        }
    }
}

bool FrameViewBuilder::IsModelled(const Engine::SceneNode& node) const { return _modelled.count(&node) > 0; }

FrameView::Shake FrameViewBuilder::ReadShake(const Engine::Scene& scene) {
    const Engine::CameraShaker* shaker = scene.FindComponent<Engine::CameraShaker>();
    if (!shaker) return {};
    // The rest pose is kept in the parent's frame; the offset is told in the world's.
    const Engine::SceneNode& node = shaker->GetNode();
    const Vec3 offset = node.GetLocalPosition() - shaker->RestPosition();
    // The turn that, applied after the rest rotation, gives the current one: from 30 degrees at
    // rest to 32 now about the same axis, it is 2.
    const Quat turn = node.GetLocalRotation() * shaker->RestRotation().Inverse();
    const Engine::SceneNode* parent = node.GetParent();
    if (!parent) return {offset, turn};
    const Quat frame = parent->GetRotation();
    // The offset is a difference of positions, so it takes the parent's scale and rotation but not
    // its position: (0.1, 0, 0) under a scale of 2 becomes 0.2 along the parent's x axis. Wrapping
    // the turn between the frame and its inverse keeps its angle and re-expresses its axis in
    // world space.
    return {frame * Vec3::Scale(offset, parent->GetLossyScale()), frame * turn * frame.Inverse()};
}

}  // namespace Kestrel
