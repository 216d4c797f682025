#pragma once

// LevelFile: a level as a designer writes it in content/levels/*.json, once read and checked.

#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vec2i.h"
#include "game/board/ColorType.h"
#include "game/board/MoveDirection.h"
#include "game/board/Wall.h"

namespace Kestrel {

// A level as a designer writes it in content/levels/*.json, after the reader
// has checked it. Cells are board positions: x = row (row 0 at the bottom),
// y = column (column 0 on the left). Order of every list is file order; the
// expansion keeps it, so vehicle N of the file is vehicle N of the scene.
struct LevelFile {
    struct Fence {
        Engine::Vec2i cell;
        Wall side = Wall::None;
    };
    struct Exit {
        Engine::Vec2i cell;
        ColorType color = ColorType::Red;
        MoveDirection direction = MoveDirection::None;
        int places = 3;  // per truck container behind the exit
    };
    struct Vehicle {
        std::string id;  // the vehicle node's name; "vehicle<N>" when the file gives none
        Engine::Vec2i cell;
        ColorType color = ColorType::Red;
        MoveDirection facing = MoveDirection::Up;
    };
    // Unset values keep the components' own defaults.
    struct Tuning {
        std::optional<float> travelTime;
        std::optional<float> awaitTime;
        std::optional<float> waitSeconds;
    };

    static constexpr int kFormat = 1;

    std::string name;
    int rows = 0;
    int columns = 0;
    bool rampExits = false;
    std::vector<Engine::Vec2i> holes;
    std::vector<Fence> fences;
    std::vector<Exit> exits;
    std::vector<Vehicle> vehicles;
    Tuning tuning;

    bool IsHole(const Engine::Vec2i& cell) const;
    bool IsOnBoard(const Engine::Vec2i& cell) const;
};

}  // namespace Kestrel
