/*
 * Turns authored rows into a map keyed by side and answers lookups from it.
 */
#include "game/feedback/SideTable.h"

#include <string>

#include "engine/core/Log.h"

namespace Kestrel {

void SideTable::Build(const std::vector<SideStrenghtPair>& rows, std::string_view ownerPath) {
    _strengths.clear();
    for (const SideStrenghtPair& row : rows) {
        // emplace leaves an existing entry alone and reports false, so a repeated side falls
        // through to the warning.
        if (_strengths.emplace(row.MoveDirection, row.Strenght).second) continue;
        Engine::Log::Warning("{0} lists the side {1} twice; the first row is used", std::string(ownerPath),
                             Engine::EnumName(row.MoveDirection));
    }
}

std::optional<Engine::Vec3> SideTable::Find(MoveDirection side) const {
    const auto found = _strengths.find(side);
    if (found == _strengths.end()) return std::nullopt;
    return found->second;
}

}  // namespace Kestrel
