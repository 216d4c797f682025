#pragma once

namespace Kestrel::Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

const char* TouchPhaseName(TouchPhase phase);

}  // namespace Kestrel::Engine
