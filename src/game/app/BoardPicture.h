#pragma once

// A level's board as cells: its ground and holes, fences, exits with what
// each has taken, and where every vehicle is right now, in board coordinates.
// The terminal draws it, and `level render` draws one made from a level
// file; read off a running scene it is part of the frame view (FrameView.h).

#include <string>
#include <vector>

#include "engine/math/Vec3.h"
#include "game/board/ColorType.h"
#include "game/board/MoveDirection.h"

namespace Kestrel {

struct BoardPicture {
    struct Exit {
        int row = 0;
        int column = 0;
        ColorType color = ColorType::Red;
        MoveDirection direction = MoveDirection::None;
        int vehiclesTaken = 0;     // vehicles that have left through it
        int vehiclesExpected = 0;  // vehicles of its colour at the start
        int truckPlaces = 0;       // places per truck container; 0 when it has no truck
    };
    struct Vehicle {
        std::string id;
        ColorType color = ColorType::Red;
        // Board coordinates of the vehicle's centre, fractional while it slides.
        float row = 0;
        float column = 0;
        MoveDirection facing = MoveDirection::Up;
        bool onBoard = true;
        Engine::Vec3 world;  // its node's world position
    };

    std::string levelName;
    int rows = 0;
    int columns = 0;
    std::vector<bool> ground;  // rows * columns, row-major from row 0; false: a hole
    std::vector<int> fences;   // rows * columns wall masks (Wall bits)
    std::vector<Exit> exits;
    std::vector<Vehicle> vehicles;
    bool turnRunning = false;
    bool complete = false;

    bool IsInside(int row, int column) const { return row >= 0 && row < rows && column >= 0 && column < columns; }
    int IndexOf(int row, int column) const { return row * columns + column; }
    bool HasGround(int row, int column) const { return IsInside(row, column) && ground[IndexOf(row, column)]; }
    int FencesAt(int row, int column) const { return IsInside(row, column) ? fences[IndexOf(row, column)] : 0; }
};

}  // namespace Kestrel
