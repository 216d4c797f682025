#pragma once

// What `kestrel sim` prints after a level has been played.

#include <string>
#include <vector>

#include "engine/math/Vec2i.h"
#include "game/board/ColorType.h"

namespace Kestrel::Cli {

// What `kestrel sim` prints after a level has been played.
struct SimulationReport {
    struct Vehicle {
        std::string id;
        ColorType color = ColorType::Red;
        Engine::Vec2i cell;
        bool onBoard = true;
    };

    std::string level;
    int turns = 0;
    bool complete = false;
    std::vector<Vehicle> vehicles;  // file order

    // {"level": "Two lanes", "turns": 2, "complete": false,
    //  "vehicles": [{"id": "red1", "color": "Red", "cell": [1, 4], "onBoard": true}]}
    std::string ToJson() const;
};

}  // namespace Kestrel::Cli
