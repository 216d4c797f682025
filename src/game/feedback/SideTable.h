#pragma once

// The run-time map from side to strength a side tween builds from its rows.

#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/Vec3.h"
#include "game/board/MoveDirection.h"
#include "game/feedback/SideStrenghtPair.h"

namespace Kestrel {

// The run-time map from side to strength that a side tween builds from its
// authored rows once, when it is created.
class SideTable {
public:
    // A side listed twice keeps its first row; the repeat is logged with
    // the owner's path.
    void Build(const std::vector<SideStrenghtPair>& rows, std::string_view ownerPath);
    std::optional<Engine::Vec3> Find(MoveDirection side) const;

private:
    std::map<MoveDirection, Engine::Vec3> _strengths;
};

}  // namespace Kestrel
