/*
 * Keeps a run-time scene name only while no authored one exists; a later call replaces an earlier
 * fallback.
 */
#include "game/LevelManagement/SceneField.h"

namespace Kestrel::SceneFieldProperty {

void SceneField::SetOtherSceneName(std::string name) {
    if (HasValue()) return;
    _otherSceneName = std::move(name);
}

}  // namespace Kestrel::SceneFieldProperty
