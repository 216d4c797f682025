/*
 * Counts frames until their summed time exceeds the window, then shows the count.
 */
#include "game/app/FPSCounter.h"

#include <string>

#include "engine/runtime/FrameLoop.h"

namespace Kestrel {

void FPSCounter::Describe(Engine::TypeDescription<FPSCounter>& type) {
    type.Field("_fpsText", &FPSCounter::_fpsText);
    type.Field("avgFrameRate", &FPSCounter::avgFrameRate);
    type.Field("currTime", &FPSCounter::currTime);
}

void FPSCounter::OnFrame() {
    if (currTime > kWindowSeconds) {
        if (Engine::TextLabel* label = _fpsText.Get()) label->SetText(std::to_string(avgFrameRate) + " FPS");
        avgFrameRate = 0;
        currTime = 0;
    } else {
        ++avgFrameRate;
    }
    // Also runs on the frame that writes, so its duration opens the next window. Starting from
    // zero with 0.25 s frames, the label reads 5 first, then 4.
    currTime += Loop().Time().DeltaTime();
}

}  // namespace Kestrel
