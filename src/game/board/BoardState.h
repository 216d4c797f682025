#pragma once

// A board you can copy: the state of one level's board as plain values (size,
// ground and holes, wall masks, exits, vehicles, ramp mode), built from a
// level file or read off a running level scene. The slide rules play swipes
// on it (BoardSlide), so the level tools and the hint share the game's rules.
//
// Cells are board positions (x = row, y = column), stored row-major. Lookups
// by cell are O(1); the exit lookup is an index kept beside the exit list.

#include <cstdint>
#include <vector>

#include "engine/math/Vec2i.h"
#include "game/board/ColorType.h"
#include "game/board/MoveDirection.h"
#include "game/board/Wall.h"

namespace Kestrel {

struct LevelFile;

class BoardState {
public:
    struct Exit {
        Engine::Vec2i cell;
        ColorType color = ColorType::Red;
        MoveDirection direction = MoveDirection::None;
        int places = 0;  // per truck container; 0 when unknown
        bool operator==(const Exit&) const = default;
    };
    struct Vehicle {
        ColorType color = ColorType::Red;
        Engine::Vec2i cell;
        bool onBoard = true;  // false once it has left through an exit
        bool operator==(const Vehicle&) const = default;
    };

    BoardState() = default;
    // A board of ground cells without walls, exits or vehicles.
    BoardState(int rows, int columns, bool rampExits);
    // The board of a level file as the level scene starts it; vehicles keep file order.
    static BoardState FromLevel(const LevelFile& level);

    void SetHole(Engine::Vec2i cell);
    void AddFence(Engine::Vec2i cell, Wall side);
    void AddExit(const Exit& exit);
    void AddVehicle(ColorType color, Engine::Vec2i cell);

    int Rows() const { return _rows; }
    int Columns() const { return _columns; }
    int CellCount() const { return _rows * _columns; }
    bool RampExits() const { return _rampExits; }
    bool Contains(Engine::Vec2i cell) const {
        return cell.x >= 0 && cell.x < _rows && cell.y >= 0 && cell.y < _columns;
    }
    int IndexOf(Engine::Vec2i cell) const { return cell.x * _columns + cell.y; }
    Engine::Vec2i CellOf(int index) const { return {index / _columns, index % _columns}; }

    // Cells must be on the board (Contains).
    bool IsHole(Engine::Vec2i cell) const { return _ground[IndexOf(cell)] == 0; }
    int WallsAt(Engine::Vec2i cell) const { return _walls[IndexOf(cell)]; }
    // Index into Exits() of the cell's exit, or -1.
    int ExitIndexAt(Engine::Vec2i cell) const { return _exitAt[IndexOf(cell)]; }

    const std::vector<Exit>& Exits() const { return _exits; }
    const std::vector<Vehicle>& Vehicles() const { return _vehicles; }
    std::vector<Vehicle>& Vehicles() { return _vehicles; }
    int VehiclesOnBoard() const;
    bool IsCleared() const { return VehiclesOnBoard() == 0; }

    bool operator==(const BoardState&) const = default;

private:
    int _rows = 0;
    int _columns = 0;
    bool _rampExits = false;
    std::vector<std::uint8_t> _ground;  // 1: a ground tile, 0: a hole
    std::vector<std::uint8_t> _walls;   // the Wall bits of the cell's own tile
    std::vector<int> _exitAt;           // index into _exits, or -1
    std::vector<Exit> _exits;
    std::vector<Vehicle> _vehicles;
};

}  // namespace Kestrel
