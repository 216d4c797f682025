/*
 * Finds a level's scene by clamped index: of three levels, 7 gives entry 2.
 */
#include "game/LevelManagement/LevelContainer.h"

#include <algorithm>

namespace Kestrel::LevelManagement {

const LevelContainer::SceneField* LevelContainer::GetLevelScene(int index) const {
    // std::clamp needs low <= high, and an empty list would give a high of -1.
    if (levels.empty()) return nullptr;
    return &levels[static_cast<std::size_t>(std::clamp(index, 0, Count() - 1))];
}

}  // namespace Kestrel::LevelManagement
