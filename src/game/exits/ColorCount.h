#pragma once

// One colour's vehicle count, listed for inspection in the editor.

#include <cstdint>

#include "engine/data/StructDescription.h"
#include "game/board/ColorType.h"

namespace Kestrel {

// One colour's vehicle count, listed for inspection in the editor.
struct ColorCount {
    static void Describe(Engine::StructDescription<ColorCount>& type) {
        type.Field("ColorType", &ColorCount::ColorType);
        type.Field("Count", &ColorCount::Count);
    }

    Kestrel::ColorType ColorType = Kestrel::ColorType::Red;
    std::int32_t Count = 0;
};

}  // namespace Kestrel
