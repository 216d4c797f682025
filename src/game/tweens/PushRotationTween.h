#pragma once

// Punches its own node's local rotation and lets it swing back.

#include "engine/data/TypeDescription.h"
#include "game/tweens/OwnNodePunchTween.h"
#include "tween/NodeTweens.h"

namespace Kestrel {

// Both directions punch the own node's local rotation by the Euler degrees _pushDelta, with
// _bounceCount swings and _elasticity; it ends where it began.
class PushRotationTween : public OwnNodePunchTween<&Tween::PunchLocalRotation> {
public:
    static void Describe(Engine::TypeDescription<PushRotationTween>& type);
};

}  // namespace Kestrel
