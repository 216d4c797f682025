#pragma once

// An effect that shakes the camera through the level's ShakeCamera.

#include "engine/data/TypeDescription.h"
#include "engine/scene/Handle.h"
#include "game/feedback/BaseEffect.h"

namespace Kestrel {

class ShakeCamera;

class ShakeCaller : public BaseEffect {
public:
    static void Describe(Engine::TypeDescription<ShakeCaller>& type);

    void Initialize(ShakeCamera* shaker);
    void Activate() override { CallShake(); }
    void CallShake();

private:
    Engine::Handle<ShakeCamera> _shaker;
};

}  // namespace Kestrel
