#pragma once

// The phase of a touch in the current frame (began, moved, stationary, ended, canceled).

namespace Kestrel::Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

const char* TouchPhaseName(TouchPhase phase);

}  // namespace Kestrel::Engine
