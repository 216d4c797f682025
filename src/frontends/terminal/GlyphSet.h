#pragma once

// The characters the terminal front-end draws with: box drawing and arrows
// where the terminal speaks UTF-8, plain ASCII elsewhere.

#include <array>
#include <string>

#include "game/board/MoveDirection.h"

namespace Kestrel::Frontends {

struct GlyphSet {
    // Line junctions by the arms they join: bit 0 up, 1 down, 2 left, 3 right.
    std::array<const char*, 16> lightJunction;
    std::array<const char*, 16> heavyJunction;
    const char* groundMark;
    const char* upArrow;
    const char* downArrow;
    const char* leftArrow;
    const char* rightArrow;
    const char* vehicleUp;
    const char* vehicleDown;
    const char* vehicleLeft;
    const char* vehicleRight;
    const char* placeFilled;
    const char* placeEmpty;

    const char* Arrow(MoveDirection direction) const;
    const char* VehicleNose(MoveDirection facing) const;

    static const GlyphSet& Unicode();
    static const GlyphSet& Ascii();
};

}  // namespace Kestrel::Frontends
