#pragma once

// IMovable: something that travels frame by frame.

#include "engine/math/Vec3.h"

namespace Kestrel {

// Something that travels frame by frame: advance by tick seconds and answer
// the new world position.
class IMovable {
public:
    virtual ~IMovable() = default;
    virtual Engine::Vec3 Move(float tick) = 0;
};

}  // namespace Kestrel
