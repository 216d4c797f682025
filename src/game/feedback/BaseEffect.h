#pragma once

// An effect a vehicle's effects controller fires when the vehicle is pushed
// or shaken; derived effects shake the camera, play a haptic or a sound.

#include "engine/scene/Component.h"

namespace Kestrel {

class BaseEffect : public Engine::Component {
public:
    virtual void Activate() {}
};

}  // namespace Kestrel
