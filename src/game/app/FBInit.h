#pragma once

// The place where a social-network SDK would be started; this build has none.

#include "engine/data/TypeDescription.h"
#include "engine/scene/Component.h"

namespace Kestrel {

// Logs one info line when created, and nothing else: the game relies on no
// result of a social network.
class FBInit : public Engine::Component {
public:
    static void Describe(Engine::TypeDescription<FBInit>&) {}

protected:
    void OnCreated() override;
};

}  // namespace Kestrel
