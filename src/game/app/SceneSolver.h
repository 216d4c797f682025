#pragma once

// The shortest solution of the board a running level scene shows, from the
// level solver, for runners that play it out (the headless runner's `solve`).

#include <optional>

#include "game/app/LevelScene.h"
#include "game/movement/BoardSolver.h"

namespace Kestrel {

class SceneSolver {
public:
    // Nothing when the scene shows no board.
    static std::optional<BoardSolver::Answer> Solve(const LevelScene& scene);
};

}  // namespace Kestrel
