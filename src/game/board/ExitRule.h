#pragma once

// Exit acceptance, written once: the exit component and every value board of
// the level tools decide with this function whether an exit takes a vehicle.

#include "game/board/ColorType.h"
#include "game/board/MoveDirection.h"

namespace Kestrel {

// An exit takes a vehicle of its colour moving in its direction; the whole
// direction value is compared, so an exit set to None takes nothing.
constexpr bool ExitTakes(ColorType exitColor, MoveDirection exitDirection, ColorType vehicleColor,
                         MoveDirection moving) {
    return exitDirection != MoveDirection::None && moving == exitDirection && vehicleColor == exitColor;
}

}  // namespace Kestrel
