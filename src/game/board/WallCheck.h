#pragma once

namespace Kestrel {

// A ground tile's walls for one move: the side the move enters through
// (near) and the side it leaves through (far).
struct WallCheck {
    bool isNear = false;
    bool isFar = false;
};

}  // namespace Kestrel
