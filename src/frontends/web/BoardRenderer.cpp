/*
 * Turns a BoardPicture into flat coloured shapes in a TriangleBatch, with BoardLayout giving the
 * pixel position of each cell. Add goes through ground, exits, vehicles and fences in that order,
 * and the helpers likewise add a shadow before its body and a gate before its arrow, so later
 * shapes are meant to lie over earlier ones. Sizes are shares of layout.cell, so the drawing
 * scales with the board. The renderer keeps no state between calls.
 */
#include "frontends/web/BoardRenderer.h"

#include <algorithm>

#include "frontends/web/BoardPalette.h"
#include "frontends/web/TriangleBatch.h"
#include "game/board/Wall.h"

namespace Kestrel::Frontends {

namespace {

// Shares of a cell.
constexpr float kGroundGap = 0.03f;
// Fences are centred on a cell's edge, so 0.06 of a cell falls on each side of it.
constexpr float kFenceThickness = 0.12f;
// Taken off each side, which leaves a body 0.76 of a cell wide.
constexpr float kVehicleInset = 0.12f;
// Half the inset, so the shadow reaches 0.44 of a cell from the centre and stays inside the cell's
// 0.5.
constexpr float kShadowOffset = 0.06f;
constexpr float kWindscreenFrom = 0.60f;  // along the vehicle, from its back
constexpr float kWindscreenTo = 0.78f;
constexpr float kExitDepth = 0.38f;
constexpr float kPlaceSize = 0.22f;
// Measured from centre to centre, so places of 0.22 stand 0.08 of a cell apart.
constexpr float kPlacePitch = 0.3f;
constexpr int kPlacesPerRow = 3;
constexpr int kPlaceRows = 3;  // larger trucks show their first nine places

// A share of 0 keeps the colour and 1 gives black; alpha is left alone.
Engine::Rgba Darker(Engine::Rgba color, float share) {
    return {color.r * (1 - share), color.g * (1 - share), color.b * (1 - share), color.a};
}

// Unit steps of a direction on the screen (x right, y up: rows grow upwards).
Engine::Vec2 StepOf(MoveDirection direction) {
    switch (direction) {
        case MoveDirection::Up: return {0, 1};
        case MoveDirection::Down: return {0, -1};
        case MoveDirection::Left: return {-1, 0};
        case MoveDirection::Right: return {1, 0};
        // A zero step means no direction; AddExit and AddVehicle test for it before drawing
        // anything that has to point somewhere.
        default: return {0, 0};
    }
}

}  // namespace

void BoardRenderer::AddGround(const BoardPicture& picture, const BoardLayout& layout, TriangleBatch& batch) const {
    const float gap = layout.cell * kGroundGap;
    for (int row = 0; row < picture.rows; ++row)
        for (int column = 0; column < picture.columns; ++column) {
            // A hole gets no rectangle, so what lies behind the board shows there.
            if (!picture.HasGround(row, column)) continue;
            const Engine::PixelRect cell = layout.Cell(row, column);
            // The parity of row plus column alternates the two shades like a chessboard.
            const auto& color = (row + column) % 2 == 0 ? BoardPalette::kGround : BoardPalette::kGroundAlternate;
            batch.AddRect(cell.x + gap, cell.y + gap, cell.width - 2 * gap, cell.height - 2 * gap, color);
        }
}

void BoardRenderer::AddFences(const BoardPicture& picture, const BoardLayout& layout, TriangleBatch& batch) const {
    const float thick = layout.cell * kFenceThickness;
    for (int row = 0; row < picture.rows; ++row)
        for (int column = 0; column < picture.columns; ++column) {
            // The walls are bits of one number, so a cell can have fences on several sides at
            // once.
            const int walls = picture.FencesAt(row, column);
            if (walls == 0) continue;
            const Engine::PixelRect cell = layout.Cell(row, column);
            auto has = [walls](Wall wall) { return (walls & static_cast<int>(wall)) != 0; };
            const auto& fence = BoardPalette::kFence;
            // In a cell of 100 pixels the fence is 12 thick and runs from 94 to 106 across the
            // right edge. Up uses the larger y, because y grows upwards.
            if (has(Wall::Right)) batch.AddRect(cell.x + cell.width - thick / 2, cell.y, thick, cell.height, fence);
            if (has(Wall::Left)) batch.AddRect(cell.x - thick / 2, cell.y, thick, cell.height, fence);
            if (has(Wall::Up)) batch.AddRect(cell.x, cell.y + cell.height - thick / 2, cell.width, thick, fence);
            if (has(Wall::Down)) batch.AddRect(cell.x, cell.y - thick / 2, cell.width, thick, fence);
        }
}

void BoardRenderer::AddExit(const BoardPicture::Exit& exit, const BoardLayout& layout, TriangleBatch& batch) const {
    const Engine::Vec2 step = StepOf(exit.direction);
    if (step.x == 0 && step.y == 0) return;
    const float cell = layout.cell;
    const Engine::Vec2 centre = layout.Centre(static_cast<float>(exit.row), static_cast<float>(exit.column));
    // This is the step turned a quarter anticlockwise: an exit to the right, (1, 0), gets (0, 1).
    // The same formulas then serve all four directions.
    const Engine::Vec2 side{-step.y, step.x};  // across the exit
    // The gate: a band just beyond the cell's edge, in the exit's colour.
    const Engine::Vec2 edge = centre + step * (cell / 2);
    // Half the depth beyond the edge, so the gate's inner side lies exactly on the cell's edge.
    const Engine::Vec2 gateCentre = edge + step * (cell * kExitDepth / 2);
    const float across = cell * 0.9f, depth = cell * kExitDepth;
    // AddRect takes sizes along x and y, so depth and breadth trade places between sideways and
    // vertical exits.
    const float width = step.x != 0 ? depth : across;
    const float height = step.x != 0 ? across : depth;
    const Engine::Rgba color = BoardPalette::Vehicle(exit.color);
    batch.AddRect(gateCentre.x - width / 2, gateCentre.y - height / 2, width, height, Darker(color, 0.15f));
    // Its arrow, pointing the way the vehicles leave.
    const Engine::Vec2 tip = gateCentre + step * (depth * 0.4f);
    const Engine::Vec2 back = gateCentre - step * (depth * 0.4f);
    batch.AddTriangle(tip, back + side * (across * 0.3f), back - side * (across * 0.3f), BoardPalette::kText);
    // The truck's places beyond it, rows of three across the exit, filled
    // as vehicles arrive.
    const float place = cell * kPlaceSize, pitch = cell * kPlacePitch;
    const int shown = std::min(exit.truckPlaces, kPlacesPerRow * kPlaceRows);
    for (int i = 0; i < shown; ++i) {
        // Distance from the cell's edge to the row's centre: 0.38 + 0.3 * 0.6 = 0.56 of a cell for
        // the first row, then 0.86 and 1.16. The first row's near side, at 0.45, therefore clears
        // the gate.
        const float out = depth + pitch * (0.6f + static_cast<float>(i / kPlacesPerRow));
        // The integer division gives the index where this row starts, so a short last row knows
        // its own length and is centred. With five places, i = 3 gives min(3, 5 - 3) = 2, and the
        // two squares sit 0.15 of a cell either side of the middle.
        const int inRow = std::min(kPlacesPerRow, shown - i / kPlacesPerRow * kPlacesPerRow);
        const float sideways = pitch * (static_cast<float>(i % kPlacesPerRow) - static_cast<float>(inRow - 1) / 2);
        const Engine::Vec2 at = edge + step * out + side * sideways;
        // Places fill in index order, from the row nearest the gate outwards; vehicles beyond the
        // shown places change nothing here.
        const bool filled = i < exit.vehiclesTaken;
        batch.AddRect(at.x - place / 2, at.y - place / 2, place, place, filled ? color : BoardPalette::kEmptyPlace);
    }
}

void BoardRenderer::AddVehicle(const BoardPicture::Vehicle& vehicle, const BoardLayout& layout,
                               TriangleBatch& batch) const {
    const float cell = layout.cell;
    const Engine::Vec2 centre = layout.Centre(vehicle.row, vehicle.column);
    const float half = cell * (0.5f - kVehicleInset);
    const float shadow = cell * kShadowOffset;
    // Shifted right and down, and added before the body so that only its rim shows.
    batch.AddRect(centre.x - half + shadow, centre.y - half - shadow, 2 * half, 2 * half, BoardPalette::kShadow);
    const Engine::Rgba body = BoardPalette::Vehicle(vehicle.color);
    batch.AddRect(centre.x - half, centre.y - half, 2 * half, 2 * half, body);
    const Engine::Vec2 step = StepOf(vehicle.facing);
    // A vehicle without a facing stays a plain square, since its front is unknown.
    if (step.x == 0 && step.y == 0) return;
    // The windscreen: a darker band across the vehicle near its front.
    const Engine::Vec2 side{-step.y, step.x};
    // The shares count from the back at -half to the front at +half, so 0.60 and 0.78 become 0.2
    // and 0.56 of half ahead of the centre.
    const float from = -half + 2 * half * kWindscreenFrom, to = -half + 2 * half * kWindscreenTo;
    const float wide = half * 0.8f;
    // The corners run around the band in order, a to b to c to d; swapping two of them would make
    // the quad cross itself.
    const Engine::Vec2 a = centre + step * from + side * wide, b = centre + step * from - side * wide;
    const Engine::Vec2 c = centre + step * to - side * wide, d = centre + step * to + side * wide;
    // A black vehicle's windscreen is lighter than its body, every other one darker.
    const Engine::Rgba glass =
        vehicle.color == ColorType::Black ? Engine::Rgba{0.45f, 0.55f, 0.62f, 1} : Darker(body, 0.45f);
    batch.AddQuad(a, b, c, d, glass);
}

void BoardRenderer::Add(const BoardPicture& picture, const BoardLayout& layout, TriangleBatch& batch) const {
    AddGround(picture, layout, batch);
    for (const auto& exit : picture.exits) AddExit(exit, layout, batch);
    for (const auto& vehicle : picture.vehicles)
        if (vehicle.onBoard) AddVehicle(vehicle, layout, batch);
    // Fences come last because they overlap the neighbouring cells, where ground or a vehicle
    // could otherwise cover them.
    AddFences(picture, layout, batch);
}

}  // namespace Kestrel::Frontends
