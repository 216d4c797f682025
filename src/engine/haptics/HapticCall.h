#pragma once

// One request to the haptics service, as it records it.

#include <string>

#include "engine/haptics/HapticKind.h"

namespace Kestrel::Engine {

struct HapticCall {
    double time = 0;  // game seconds
    // Nothing for a plain vibration.
    bool isVibration = false;
    HapticKind kind = HapticKind::None;
    std::string origin;  // path of the node that asked; empty when none
};

}  // namespace Kestrel::Engine
