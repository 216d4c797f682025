#pragma once

// Asks the front-end for 60 frames per second.

#include "engine/data/TypeDescription.h"
#include "engine/scene/Component.h"

namespace Kestrel {

// At its first frame it sets the screen's target frame rate, which front-ends honour.
class FPSLocker : public Engine::Component {
public:
    static constexpr int kTargetFrameRate = 60;

    static void Describe(Engine::TypeDescription<FPSLocker>&) {}

protected:
    void OnFirstFrame() override;
};

}  // namespace Kestrel
