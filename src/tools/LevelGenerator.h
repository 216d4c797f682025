#pragma once

// Makes new levels: random boards (exits on the edges facing out, vehicles of
// every colour, fences, holes, now and then ramp exits or a second exit of one
// colour) that are then climbed towards harder ones by small changes, each
// kept only while the solver still finds the level finishable and no shorter.
// Everything follows from the request, seed included: the same request gives
// the same level, byte for byte.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "game/board/LevelFile.h"

namespace Kestrel::Tools {

class LevelGenerator {
public:
    struct Request {
        int rows = 6;
        int columns = 6;
        int colors = 2;
        int vehicles = 6;
        int minSwipes = 4;
        std::uint64_t seed = 1;
    };
    struct Result {
        std::optional<LevelFile> level;
        int swipes = 0;           // of the level's shortest solution
        std::string solution;     // its letters
        std::string failure;      // why there is no level
    };

    static constexpr int kMaxSide = 16;
    static constexpr int kRestarts = 400;       // fresh boards tried
    static constexpr int kClimbSteps = 300;     // changes tried on each
    static constexpr std::size_t kStateBudget = 200'000;  // per solve

    // Called after every solve with the boards tried and the states searched so far.
    using Progress = std::function<void(int boards, std::size_t states)>;

    // Why the request cannot be served, or an empty string.
    static std::string Refusal(const Request& request);
    static Result Generate(const Request& request, const Progress& progress = {});
};

}  // namespace Kestrel::Tools
