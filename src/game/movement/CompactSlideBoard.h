#pragma once

// The slide rules' view of a value board (BoardState): plain arrays of the
// vehicles' colours and cells and a grid of who stands where, so the level
// tools and the hint run the very rules the scene's line checker runs
// (SlideRules). Vehicles are numbered from 1 in the order of the board's
// vehicles on board; 0 is none. Every query is O(1).

#include <cstdint>
#include <vector>

#include "engine/math/Vec2i.h"
#include "game/board/BoardState.h"
#include "game/board/ColorType.h"
#include "game/board/ExitRule.h"
#include "game/board/MoveDirection.h"
#include "game/board/WallRule.h"
#include "game/movement/ExitAnswer.h"

namespace Kestrel {

class CompactSlideBoard {
public:
    using Vehicle = int;
    struct Hit {
        int vehicle = 0;
        bool wall = false;
        Engine::Vec2i cell{};
        bool operator==(const Hit&) const = default;
    };
    struct Result {
        Engine::Vec2i Target;
        bool IsExited = false;
        Hit Interactable;
    };

    // The layout (ground, walls, exits) is read from `layout`, which must
    // outlive this board; the vehicles still on it are copied.
    explicit CompactSlideBoard(const BoardState& layout);

    const BoardState& Layout() const { return _layout; }
    int VehicleCount() const { return static_cast<int>(_cells.size()); }
    ColorType ColorOf(Vehicle vehicle) const { return _colors[vehicle - 1]; }
    bool IsOnBoard(Vehicle vehicle) const { return _onBoard[vehicle - 1] != 0; }
    // Moves a vehicle on the board (or back onto it).
    void MoveTo(Vehicle vehicle, Engine::Vec2i cell) {
        TakeOff(vehicle);
        _cells[vehicle - 1] = cell;
        if (!Contains(cell)) return;
        _onBoard[vehicle - 1] = 1;
        _occupant[static_cast<std::size_t>(_layout.IndexOf(cell))] = vehicle;
    }
    // The vehicle is lifted off the board; its last cell is kept for reports.
    void TakeOff(Vehicle vehicle) {
        if (!_onBoard[vehicle - 1]) return;
        _onBoard[vehicle - 1] = 0;
        Vehicle& occupant = _occupant[static_cast<std::size_t>(_layout.IndexOf(_cells[vehicle - 1]))];
        if (occupant == vehicle) occupant = 0;
    }
    // The vehicle leaves the board at `cell` (where the exit took it).
    void Leave(Vehicle vehicle, Engine::Vec2i cell) {
        TakeOff(vehicle);
        _cells[vehicle - 1] = cell;
    }
    Vehicle AddVehicle(Engine::Vec2i cell, ColorType color);

    // --- what the slide rules ask ---
    bool Contains(Engine::Vec2i cell) const { return _layout.Contains(cell); }
    bool IsHole(Engine::Vec2i cell) const { return _layout.IsHole(cell); }
    bool IsKeptIn(Engine::Vec2i cell, MoveDirection d) const { return Kestrel::HasFarWall(_layout.WallsAt(cell), d); }
    bool HasNearWall(Engine::Vec2i cell, MoveDirection d) const {
        return Kestrel::HasNearWall(_layout.WallsAt(cell), d);
    }
    bool HasFarWall(Engine::Vec2i cell, MoveDirection d) const { return Kestrel::HasFarWall(_layout.WallsAt(cell), d); }
    ExitAnswer AskExit(Engine::Vec2i cell, Vehicle vehicle, MoveDirection d) const {
        const int exit = _layout.ExitIndexAt(cell);
        if (exit < 0) return ExitAnswer::NoExit;
        const BoardState::Exit& e = _layout.Exits()[static_cast<std::size_t>(exit)];
        return ExitTakes(e.color, e.direction, ColorOf(vehicle), d) ? ExitAnswer::Accepts : ExitAnswer::Refuses;
    }
    Vehicle VehicleAt(Engine::Vec2i cell) const { return _occupant[static_cast<std::size_t>(_layout.IndexOf(cell))]; }
    Engine::Vec2i PositionOf(Vehicle vehicle) const { return _cells[vehicle - 1]; }
    Hit WallHit(Engine::Vec2i cell) const { return {0, true, cell}; }
    Hit VehicleHit(Vehicle vehicle) const { return {vehicle, false, {}}; }
    // A value board is built from checked level files: no vehicle stands on a hole.
    void ReportStranded(Vehicle, Engine::Vec2i) const {}

private:
    const BoardState& _layout;
    std::vector<Engine::Vec2i> _cells;
    std::vector<ColorType> _colors;
    std::vector<std::uint8_t> _onBoard;
    std::vector<Vehicle> _occupant;  // per cell
};

}  // namespace Kestrel
