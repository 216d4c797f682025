#pragma once

// Draws the difficulty curve of a run of levels as an SVG picture: one bar
// per level in play order, its height the level's fewest swipes.

#include <string>
#include <vector>

namespace Kestrel::Tools {

class SwipeCurveChart {
public:
    struct Level {
        std::string name;
        int swipes = 0;
    };

    static std::string Svg(const std::vector<Level>& levels);
};

}  // namespace Kestrel::Tools
