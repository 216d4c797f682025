#pragma once

// Shows the measured frame rate in a text label, about once a second.

#include "engine/data/TypeDescription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/TextLabel.h"

namespace Kestrel {

// Counts frames over a window of just over one second of game time, then
// writes "<count> FPS" into _fpsText and starts a new window; the frame that
// writes is not counted. With the time scale at 0 the window never fills
// and the label never changes.
class FPSCounter : public Engine::Component {
public:
    static constexpr float kWindowSeconds = 1.0f;

    static void Describe(Engine::TypeDescription<FPSCounter>& type);

    void SetLabel(Engine::TextLabel* label) { _fpsText = label; }

protected:
    void OnFrame() override;

private:
    Engine::Handle<Engine::TextLabel> _fpsText;
    int avgFrameRate = 0;
    float currTime = 0;
};

}  // namespace Kestrel
