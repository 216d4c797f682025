#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Vec2i.h"
#include "game/board/ColorType.h"
#include "game/board/MoveDirection.h"
#include "game/movement/ExitAnswer.h"

namespace Kestrel::Testing {

// A board of plain arrays, as a level tool would keep one, for running the
// slide rules without a scene. Vehicles are numbered from 1; 0 is none.
class CompactBoard {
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
    struct Exit {
        ColorType color;
        MoveDirection direction;
    };

    CompactBoard(int rows, int columns)
        : _rows(rows), _columns(columns), _ground(Size(), true), _walls(Size(), 0), _exits(Size()),
          _occupant(Size(), 0) {}

    void Hole(Engine::Vec2i cell) { _ground[Index(cell)] = false; }
    void Wall(Engine::Vec2i cell, int side) { _walls[Index(cell)] |= side; }
    void AddExit(Engine::Vec2i cell, ColorType color, MoveDirection direction) { _exits[Index(cell)] = Exit{color, direction}; }
    Vehicle AddVehicle(Engine::Vec2i cell, ColorType color) {
        _positions.push_back(cell);
        _colors.push_back(color);
        const Vehicle vehicle = static_cast<Vehicle>(_positions.size());
        if (Contains(cell)) _occupant[Index(cell)] = vehicle;
        return vehicle;
    }

    // --- what the slide rules ask ---
    bool Contains(Engine::Vec2i cell) const { return cell.x >= 0 && cell.x < _rows && cell.y >= 0 && cell.y < _columns; }
    bool IsHole(Engine::Vec2i cell) const { return !_ground[Index(cell)]; }
    bool IsKeptIn(Engine::Vec2i cell, MoveDirection d) const { return HasAllBits(_walls[Index(cell)], OppositeDirection(d)); }
    bool HasNearWall(Engine::Vec2i cell, MoveDirection d) const { return HasAllBits(_walls[Index(cell)], d); }
    bool HasFarWall(Engine::Vec2i cell, MoveDirection d) const { return IsKeptIn(cell, d); }
    ExitAnswer AskExit(Engine::Vec2i cell, Vehicle vehicle, MoveDirection d) {
        const std::optional<Exit>& exit = _exits[Index(cell)];
        if (!exit) return ExitAnswer::NoExit;
        ++asks[{Index(cell), vehicle}];
        return exit->direction == d && exit->color == _colors[vehicle - 1] ? ExitAnswer::Accepts : ExitAnswer::Refuses;
    }
    Vehicle VehicleAt(Engine::Vec2i cell) const { return _occupant[Index(cell)]; }
    Engine::Vec2i PositionOf(Vehicle vehicle) const { return _positions[vehicle - 1]; }
    Hit WallHit(Engine::Vec2i cell) const { return {0, true, cell}; }
    Hit VehicleHit(Vehicle vehicle) const { return {vehicle, false, {}}; }
    void ReportStranded(Vehicle vehicle, Engine::Vec2i) { stranded.push_back(vehicle); }

    // How often each exit was asked about each vehicle: (cell index, vehicle).
    std::map<std::pair<int, Vehicle>, int> asks;
    std::vector<Vehicle> stranded;

private:
    std::size_t Size() const { return static_cast<std::size_t>(_rows) * _columns; }
    int Index(Engine::Vec2i cell) const { return cell.x * _columns + cell.y; }

    int _rows;
    int _columns;
    std::vector<bool> _ground;
    std::vector<int> _walls;
    std::vector<std::optional<Exit>> _exits;
    std::vector<Vehicle> _occupant;
    std::vector<Engine::Vec2i> _positions;
    std::vector<ColorType> _colors;
};

}  // namespace Kestrel::Testing
