/*
 * Runs the hint search on a board and passes on only its Restart answer.
 */
#include "game/app/DeadEndWatch.h"

namespace Kestrel {

void DeadEndWatch::Check(const LevelScene& scene) { _finder.Start(scene); }

bool DeadEndWatch::Step() {
    const std::optional<HintFinder::Hint> hint = _finder.Step();
    return hint && hint->kind == HintFinder::Kind::Restart;
}

}  // namespace Kestrel
