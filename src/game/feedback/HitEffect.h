#pragma once

// Plays a particle burst on the side of the vehicle that was pushed or
// shaken; a side without a row plays nothing. The first row of a side wins.

#include <map>
#include <vector>

#include "engine/data/TypeDescription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "game/board/MoveDirection.h"
#include "game/feedback/SideParticlePair.h"

namespace Kestrel {

class MovableTweenController;

class HitEffect : public Engine::Component {
public:
    static void Describe(Engine::TypeDescription<HitEffect>& type);

    void HandlePush(MoveDirection side);
    void HandleShake(MoveDirection side);

    // The particles of the last push or shake; nullptr when its side had none.
    Engine::ParticleSystem* LastParticle() const { return _particle.Get(); }

    void SetController(MovableTweenController* controller);
    void SetHitEffects(std::vector<SideParticlePair> rows) { _hitEffects = std::move(rows); }

protected:
    void OnFirstFrame() override;
    void OnDestroyed() override;

private:
    void PlaySide(MoveDirection side);

    Engine::Handle<MovableTweenController> _controller;
    std::vector<SideParticlePair> _hitEffects;
    std::map<MoveDirection, Engine::Handle<Engine::ParticleSystem>> _pairsDic;
    Engine::Handle<Engine::ParticleSystem> _particle;
};

}  // namespace Kestrel
