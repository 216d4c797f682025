#pragma once

// A ground tile's walls for one move: on the side it leaves and the side it enters.

namespace Kestrel {

// A ground tile's walls for one move: the side the move enters through
// (near) and the side it leaves through (far).
struct WallCheck {
    bool isNear = false;
    bool isFar = false;
};

}  // namespace Kestrel
