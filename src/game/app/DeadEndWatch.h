#pragma once

// Whether the board a turn has left can still be emptied, looked into after
// every turn without being asked, with the hint's own search (HintFinder),
// a share per frame so no frame grows.

#include "game/app/HintFinder.h"

namespace Kestrel {

class DeadEndWatch {
public:
    // A turn has ended on this board: the search starts (an earlier one is dropped).
    void Check(const LevelScene& scene);
    // The board changed (another turn, an undo, another scene).
    void Cancel() { _finder.Cancel(); }
    bool IsChecking() const { return _finder.IsSearching(); }
    // One frame's share; true once, when the board checked can no longer be
    // emptied. A board too large for the search's budget is not told.
    bool Step();

private:
    HintFinder _finder;
};

}  // namespace Kestrel
