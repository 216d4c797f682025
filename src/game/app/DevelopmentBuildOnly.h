#pragma once

// Keeps its node (an FPS counter, a debug panel) only in development builds.

#include "engine/data/TypeDescription.h"
#include "engine/scene/Component.h"

namespace Kestrel {

// When created outside a development build, it deactivates its node.
class DevelopmentBuildOnly : public Engine::Component {
public:
    static void Describe(Engine::TypeDescription<DevelopmentBuildOnly>&) {}

protected:
    void OnCreated() override;
};

}  // namespace Kestrel
