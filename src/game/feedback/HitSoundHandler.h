#pragma once

// An effect that plays the level's hit sound (rate-limited by the player).

#include "engine/data/TypeDescription.h"
#include "engine/scene/Handle.h"
#include "game/feedback/BaseEffect.h"

namespace Kestrel {

class SoundsPlayer;

class HitSoundHandler : public BaseEffect {
public:
    static void Describe(Engine::TypeDescription<HitSoundHandler>& type);

    void Init(SoundsPlayer* soundsPlayer);
    void Activate() override;

private:
    Engine::Handle<SoundsPlayer> _soundsPlayer;
};

}  // namespace Kestrel
