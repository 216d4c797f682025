#pragma once

// An effect that plays a phone haptic of one kind.

#include "engine/data/TypeDescription.h"
#include "engine/haptics/HapticKind.h"
#include "game/feedback/BaseEffect.h"

namespace Kestrel {

class Haptic : public BaseEffect {
public:
    static void Describe(Engine::TypeDescription<Haptic>& type);

    void Activate() override { Activate(_type); }
    void Activate(Engine::HapticKind kind);
    // Nothing calls it: it makes the application declare the vibration
    // permission on devices that need one.
    void MainfestPermissionHolder();

    void SetKind(Engine::HapticKind kind) { _type = kind; }

private:
    Engine::HapticKind _type = Engine::HapticKind::RigidImpact;
};

}  // namespace Kestrel
