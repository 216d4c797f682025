#pragma once

// Puffs smoke from a vehicle each time it starts a move, including a move of
// no distance when it is blocked where it stands.

#include <vector>

#include "engine/data/TypeDescription.h"
#include "engine/math/Vec3.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "game/board/MoveDirection.h"
#include "game/feedback/DirectionParticlePair.h"

namespace Kestrel {

class MovableTile;

class SmokeTrailEffect : public Engine::Component {
public:
    static void Describe(Engine::TypeDescription<SmokeTrailEffect>& type);

    // Plays every trail in list order; the arguments are not used.
    void PlayTrail(Engine::Vec3 direction, MoveDirection directionMask, float distance, float leftProduct,
                   float rightProduct);

    Engine::SceneNode* Target() const { return _target.Get(); }

    void SetMovable(MovableTile* movable);
    void SetTrails(std::vector<Engine::Handle<Engine::ParticleSystem>> trails) { _trails = std::move(trails); }

protected:
    void OnFirstFrame() override;
    void OnDestroyed() override;

private:
    Engine::Handle<Engine::SceneNode> _rotatingModel;
    Engine::Handle<MovableTile> _movable;
    Engine::Handle<Engine::SceneNode> _target;
    std::vector<Engine::Handle<Engine::ParticleSystem>> _trails;
    std::vector<DirectionParticlePair> directionWheelsPair{{Movement::Forward, {}}, {Movement::Backward, {}}};
};

}  // namespace Kestrel
