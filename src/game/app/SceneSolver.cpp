/*
 * Reads the scene into a BoardState and searches that; a board without rows gives nothing, before
 * any search.
 */
#include "game/app/SceneSolver.h"

#include "game/app/BoardStateReader.h"

namespace Kestrel {

std::optional<BoardSolver::Answer> SceneSolver::Solve(const LevelScene& scene) {
    const BoardState board = BoardStateReader::Read(scene);
    if (board.Rows() == 0) return std::nullopt;
    return BoardSolver::Solve(board);
}

}  // namespace Kestrel
