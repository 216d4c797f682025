#pragma once

// A camera shake as the camera shake service records it.

#include <string>

#include "engine/camera/ShakeParameters.h"

namespace Kestrel::Engine {

struct ShakeCall {
    double time = 0;  // game seconds
    ShakeParameters parameters;
    int seed = 0;
    std::string origin;  // path of the node that asked; empty when none
};

}  // namespace Kestrel::Engine
