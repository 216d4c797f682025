#pragma once

// Marks one place of a truck container.

#include <cstdint>

#include "engine/data/TypeDescription.h"
#include "engine/scene/Component.h"

namespace Kestrel {

// Marks one place of a truck container; places fill in ascending Index.
class TruckPlace : public Engine::Component {
public:
    static void Describe(Engine::TypeDescription<TruckPlace>& type) { type.Field("Index", &TruckPlace::Index); }

    std::int32_t Index = 0;
};

}  // namespace Kestrel
