#pragma once

namespace Kestrel::Tween {

// How a looping tween begins its next cycle.
enum class LoopMode {
    Restart,      // jumps back to the start value
    Yoyo,         // plays backwards, then forwards again
    Incremental,  // starts where the last cycle ended and moves as far again
};

}  // namespace Kestrel::Tween
