#pragma once

// What the exit of a cell says about a vehicle driving in.

namespace Kestrel {

// What the exit of a cell says about a vehicle driving in.
enum class ExitAnswer {
    NoExit,   // the cell holds no exit
    Accepts,  // the exit takes the vehicle off the board
    Refuses,  // the exit keeps the vehicle out
};

}  // namespace Kestrel
