#pragma once

// One reported analytics event with its name, parameters and wall-clock time.

#include <chrono>
#include <string>

#include "engine/platform/AnalyticsParameters.h"

namespace Kestrel::Engine {

// One reported event, stamped with the wall-clock time it was reported at.
struct AnalyticsEvent {
    std::string name;
    AnalyticsParameters parameters;
    std::chrono::system_clock::time_point time;
};

}  // namespace Kestrel::Engine
