#pragma once

#include "engine/runtime/FrameLoop.h"
#include "engine/scene/Scene.h"

namespace Kestrel::Testing {

// A frame loop on the fixed 60 Hz clock with an empty active scene.
class TestLoop {
public:
    TestLoop() { _loop.SetFixedStep(1.0f / 60.0f); }

    Engine::FrameLoop& Loop() { return _loop; }
    Engine::Scene& Scene() { return _loop.ActiveScene(); }
    void Frames(int count) { _loop.StepFixed(count); }
    // Steps until this much game time has passed (whole frames); with the
    // time scale at 0, this much real time.
    void Seconds(float seconds);

private:
    Engine::FrameLoop _loop;
};

}  // namespace Kestrel::Testing
