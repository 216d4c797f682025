#include "frontends/gles/FrameGeometryBuilder.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Quat.h"
#include "engine/render/Mesh.h"
#include "frontends/gles/BoardPalette.h"

namespace Kestrel::Frontends {

using Engine::Rgba;
using Engine::Vec3;

namespace {

// Taken off each side of a tile, so a tile is 0.9 wide and neighbours stand 0.1 apart.
constexpr float kTileInset = 0.05f;  // the gap between tiles that draws the grid
constexpr float kFenceHeight = 0.34f;
constexpr float kDegrees = 3.14159265f / 180;

Rgba Mix(const Rgba& a, const Rgba& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Rgba Shade(const Rgba& color, float factor) { return {color.r * factor, color.g * factor, color.b * factor, color.a}; }

}  // namespace

// The first point sets both corners; otherwise the initial min and max would count as a point of
// the board.
void BoardBounds::Add(const Vec3& point) {
    if (empty) {
        min = max = point;
        empty = false;
        return;
    }
    min = Vec3::Min(min, point);
    max = Vec3::Max(max, point);
}

Mat4 MatrixOf(const Placement& placement) {
    return Mat4::Placement(placement.position, placement.rotation, placement.scale);
}

// The ground's bounds and the trucks' are gathered apart, because trucks may widen the picture by
// a limited reach only. The floor is added while the bounds still hold just the ground, so it is
// centred under the board. Without tiles the bounds come back empty, and the caller has to check
// for that.
BoardBounds FrameGeometryBuilder::Build(const FrameView& view, const SceneLook& look, FrameGeometry& out) const {
    BoardBounds bounds;
    AddGround(view, look, out, bounds);
    AddFences(view, out);
    AddExitPads(view, out);
    BoardBounds trucks;
    AddTrucks(view, out, trucks);
    AddVehicles(view, out);
    AddMeshes(view, out);
    if (!bounds.empty) AddFloor(bounds, look, out);
    if (bounds.empty || trucks.empty) return bounds;
    // Zero in y clamps the trucks to the ground's own height range, so they can widen the framed
    // space but not raise or lower it.
    const Vec3 reach{kTruckReach, 0, kTruckReach};
    const Vec3 low = bounds.min - reach, high = bounds.max + reach;
    const Vec3 nearest = Vec3::Min(Vec3::Max(trucks.min, low), high);
    const Vec3 farthest = Vec3::Min(Vec3::Max(trucks.max, low), high);
    // As much room on the left as on the right, so the board stays in the
    // middle of the picture whichever side its trucks stand on.
    const float middle = bounds.Centre().x;
    // With ground from x 0 to 6 and a truck reaching x 9, the truck is cut to 7.2, the half width
    // becomes 4.2 and the bounds run from -1.2 to 7.2. The last term keeps at least the ground's
    // own half width. Depth is not mirrored like this: it grows only on the side where trucks
    // stand.
    const float halfWidth = std::max({middle - nearest.x, farthest.x - middle, middle - bounds.min.x});
    bounds.Add({middle - halfWidth, nearest.y, nearest.z});
    bounds.Add({middle + halfWidth, farthest.y, farthest.z});
    return bounds;
}

void FrameGeometryBuilder::AddGround(const FrameView& view, const SceneLook& look, FrameGeometry& out,
                                     BoardBounds& bounds) const {
    for (const FrameView::Tile& tile : view.tiles) {
        const Vec3 centre = tile.placement.position;
        const Rgba top = ((tile.row + tile.column) & 1) ? look.groundDark : look.groundLight;
        // Reaches down to the underside of the kerb, 0.36 below the tile's position, and in the
        // next line up to the top of a fence. Fences on the tiles' edges therefore need no bounds
        // of their own.
        bounds.Add(centre - Vec3{0.5f, kGroundThickness + 0.2f, 0.5f});
        bounds.Add(centre + Vec3{0.5f, kFenceHeight, 0.5f});
        if (tile.modelled) continue;
        const Mat4 placement = MatrixOf(tile.placement);
        const float size = 1 - 2 * kTileInset;
        out.AddBox(placement, {0, kGroundTop - kGroundThickness / 2, 0}, {size, kGroundThickness, size}, {top, 0.1f});
        // The kerb below fills the gaps, so the board reads as one slab.
        out.AddBox(placement, {0, kGroundTop - kGroundThickness - 0.1f, 0}, {1.0f, 0.2f, 1.0f},
                   {look.kerb, 0.05f});
    }
}

void FrameGeometryBuilder::AddFloor(const BoardBounds& ground, const SceneLook& look, FrameGeometry& out) const {
    // A wide floor under the board catches its shadow, so the board stands on something.
    const Vec3 centre = ground.Centre();
    // The box is 0.02 thick and its centre lies 0.01 lower, which puts its top face exactly
    // kFloorDepth below the bounds.
    out.AddBox(Mat4::Identity(), {centre.x, ground.min.y - kFloorDepth - 0.01f, centre.z}, {kFloorSize, 0.02f, kFloorSize},
               {look.floor, 0.0f});
}

void FrameGeometryBuilder::AddFences(const FrameView& view, FrameGeometry& out) const {
    for (const FrameView::Fence& fence : view.fences) {
        if (fence.modelled) continue;
        const Mat4 placement = MatrixOf(fence.placement);
        // Up and Down fences run along x, the others along z. The two lambdas below swap the axes,
        // so rails and posts are written once for both directions.
        const bool alongX = fence.side == Wall::Up || fence.side == Wall::Down;
        auto extent = [alongX](float along, float height, float across) {
            return alongX ? Vec3{along, height, across} : Vec3{across, height, along};
        };
        auto at = [alongX](float along, float height) { return alongX ? Vec3{along, height, 0} : Vec3{0, height, along}; };
        for (float height : {0.13f, 0.27f})
            out.AddBox(placement, at(0, height), extent(0.96f, 0.07f, 0.07f), {BoardPalette::kFence, 0.35f});
        // The outer posts are 0.08 wide and centred at 0.46, so they end at 0.5, the edge of the
        // cell.
        for (float along : {-0.46f, 0.0f, 0.46f})
            out.AddBox(placement, at(along, kFenceHeight / 2), extent(0.08f, kFenceHeight, 0.1f),
                       {BoardPalette::kFencePost, 0.2f});
    }
}

void FrameGeometryBuilder::AddExitPads(const FrameView& view, FrameGeometry& out) const {
    for (const FrameView::ExitPad& pad : view.exitPads) {
        if (pad.modelled) continue;
        const Rgba& paint = pad.paint;
        const Mat4 facing = MatrixOf(pad.placement);
        // A pad in a light tint of the colour, framed in a dark one, with a bold arrow on it.
        out.AddBox(facing, {0, kGroundTop + 0.004f, 0}, {0.9f, 0.008f, 0.9f}, {Shade(paint, 0.55f), 0.1f});
        // Each layer's top lies a little above the last, at 0.008, 0.011 and 0.02 over the ground;
        // faces at equal height would flicker against each other. Being 0.1 narrower than the dark
        // box, this one leaves a frame of 0.05 all round.
        out.AddBox(facing, {0, kGroundTop + 0.006f, 0}, {0.8f, 0.01f, 0.8f}, {Mix(paint, Rgba::White(), 0.45f), 0.1f});
        out.AddArrow(facing, {0, kGroundTop + 0.02f, 0.06f}, {0.56f, 0, 0.5f}, {paint, 0.2f});
        out.AddBox(facing, {0, kGroundTop + 0.015f, -0.27f}, {0.2f, 0.01f, 0.22f}, {paint, 0.2f});
    }
}

void FrameGeometryBuilder::AddTrucks(const FrameView& view, FrameGeometry& out, BoardBounds& truckBounds) const {
    for (const FrameView::Truck& truck : view.trucks) {
        const Rgba& paint = truck.paint;
        const float places = static_cast<float>(std::max(1, truck.places));
        const Mat4 placement = MatrixOf(truck.placement);
        const float length = places - 0.1f;
        const float middle = (places - 1) / 2;
        // Two opposite corners are enough while trucks stand at quarter turns; Add sorts out which
        // is lower after the turn. This comes before the modelled check because trucks with a mesh
        // must be framed too.
        truckBounds.Add(placement.TransformPoint({-0.45f, -0.1f, -0.5f}));
        truckBounds.Add(placement.TransformPoint({0.45f, 0.5f, places - 0.5f}));
        if (truck.modelled) continue;
        // A flat bed with low sides in the exit's colour, places one cell apart.
        out.AddBox(placement, {0, -0.02f, middle}, {0.84f, 0.08f, length}, {Shade(paint, 0.8f), 0.3f});
        for (float side : {-0.40f, 0.40f})
            out.AddBox(placement, {side, 0.1f, middle}, {0.05f, 0.2f, length}, {paint, 0.3f});
        out.AddBox(placement, {0, 0.1f, -0.47f}, {0.84f, 0.2f, 0.05f}, {paint, 0.3f});
        if (!truck.leading) continue;
        // The cab at the far end, and wheels under the bed.
        const float cab = places - 0.5f + 0.36f;
        out.AddBox(placement, {0, 0.22f, cab}, {0.8f, 0.52f, 0.62f}, {BoardPalette::kTruckCab, 0.4f});
        out.AddBox(placement, {0, 0.36f, cab + 0.18f}, {0.7f, 0.18f, 0.28f}, {Shade(BoardPalette::kTruckCab, 0.5f), 0.9f});
        // The step puts wheels at the first place, halfway and under the cab: for three places at
        // z 0, 1.5 and 3. Its minimum of 1 keeps a single place to two pairs, at 0 and 1.
        for (float z = 0; z < places + 0.5f; z += std::max(1.0f, places / 2))
            for (float side : {-0.43f, 0.43f})
                out.AddBox(placement, {side, -0.1f, z}, {0.1f, 0.22f, 0.22f}, {BoardPalette::kTyre, 0.05f});
    }
}

void FrameGeometryBuilder::AddVehicles(const FrameView& view, FrameGeometry& out) const {
    for (const FrameView::Vehicle& vehicle : view.vehicles) {
        if (vehicle.modelled) continue;
        const Rgba& paint = vehicle.paint;
        const Mat4 placement = MatrixOf(vehicle.placement);
        out.AddBox(placement, {0, 0.17f, 0}, {0.5f, 0.2f, 0.84f}, {paint, 0.6f});
        out.AddBox(placement, {0, 0.34f, -0.06f}, {0.42f, 0.15f, 0.44f}, {Shade(paint, 0.9f), 0.6f});
        // The windscreen is centred on the cabin's front face at z 0.16, so half its thickness
        // stands out and stays visible. The car faces +z.
        out.AddBox(placement, {0, 0.34f, 0.16f}, {0.38f, 0.12f, 0.02f}, {{0.15f, 0.2f, 0.26f, 1}, 0.95f});
        for (float z : {-0.27f, 0.27f})
            for (float side : {-0.24f, 0.24f})
                out.AddBox(placement, {side, 0.08f, z}, {0.08f, 0.16f, 0.18f}, {BoardPalette::kTyre, 0.05f});
    }
}

// Surfaces match submeshes by position, and a submesh without one gets the default surface.
// Vertices are moved into world space here, as the frame's geometry carries no matrices.
void FrameGeometryBuilder::AddMeshes(const FrameView& view, FrameGeometry& out) const {
    for (const FrameView::MeshItem& item : view.meshes) {
        if (!item.mesh) continue;
        const Engine::Mesh& mesh = *item.mesh;
        const Mat4 placement = MatrixOf(item.placement);
        for (std::size_t p = 0; p < mesh.submeshes.size(); ++p) {
            const Engine::Mesh::Submesh& part = mesh.submeshes[p];
            const FrameView::Surface surface = p < item.surfaces.size() ? item.surfaces[p] : FrameView::Surface{};
            const SurfaceLook look{surface.color, GlossOf(surface.look)};
            // Cuts a submesh that claims more indices than the mesh has; the loop then drops a
            // leftover of one or two indices.
            const std::size_t end = std::min(part.firstIndex + part.indexCount, mesh.indices.size());
            for (std::size_t i = part.firstIndex; i + 3 <= end; i += 3) {
                Vec3 corners[3], normals[3];
                bool valid = true;
                for (int k = 0; k < 3; ++k) {
                    const std::uint32_t index = mesh.indices[i + k];
                    // One bad index discards the whole triangle, while a missing normal further
                    // down is merely replaced by straight up.
                    if (index >= mesh.positions.size()) {
                        valid = false;
                        break;
                    }
                    corners[k] = placement.TransformPoint(mesh.positions[index]);
                    const Vec3 normal = index < mesh.normals.size() ? mesh.normals[index] : Vec3::Up();
                    // The placement's scale changes a normal's length, so it is brought back to
                    // one.
                    normals[k] = placement.TransformDirection(normal).Normalized();
                }
                if (valid) out.AddTriangle(corners[0], corners[1], corners[2], normals[0], normals[1], normals[2], look);
            }
        }
    }
}

void FrameGeometryBuilder::AddParticles(const FrameView& view, const CameraView& camera, FrameGeometry& out) const {
    // What hangs under the scene's camera (the celebration) moves with the
    // camera this window draws from, and keeps its place in the picture:
    // across the view it is scaled from the field of view it was placed for
    // to this camera's.
    const float toView =
        std::tan(camera.verticalFov * kDegrees / 2) / std::tan(FrameView::kSceneCameraFov * kDegrees / 2);
    // Up and forward go into the matrix unchanged, so both must be of unit length and at right
    // angles, or camera-held particles would be skewed.
    const Vec3 right = Vec3::Cross(camera.up, camera.forward).Normalized();
    Mat4 viewPlacement;
    viewPlacement.m = {right.x, right.y, right.z, 0, camera.up.x, camera.up.y, camera.up.z, 0,
                       camera.forward.x, camera.forward.y, camera.forward.z, 0, camera.eye.x, camera.eye.y, camera.eye.z, 1};
    // Only x and y are scaled. A particle's place in the picture depends on x / (z * tan(fov /
    // 2)), so multiplying x by the ratio of the tangents cancels the change of lens and leaves
    // depth alone.
    const Mat4 cameraToView = viewPlacement * Mat4::Placement(Vec3::Zero(), Engine::Quat::Identity(), {toView, toView, 1});
    for (const FrameView::Particle& particle : view.particles) {
        if (particle.withCamera)
            out.AddParticle(cameraToView.TransformPoint(particle.position), particle.size * toView, particle.color);
        else
            out.AddParticle(particle.position, particle.size, particle.color);
    }
}

// Matches exact lower-case names; anything else, an empty name included, gets the same 0.2 that
// SurfaceLook starts with.
float GlossOf(std::string_view look) {
    if (look == "glass") return 0.95f;
    if (look == "metal" || look == "chrome") return 0.85f;
    if (look == "paint") return 0.6f;
    if (look == "rubber") return 0.03f;
    return 0.2f;
}

}  // namespace Kestrel::Frontends
