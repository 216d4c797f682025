#pragma once

// Punches its own node's local position and lets it swing back.

#include "engine/data/TypeDescription.h"
#include "game/tweens/OwnNodePunchTween.h"
#include "tween/NodeTweens.h"

namespace Kestrel {

// Both directions punch the own node's local position by _pushDelta, with
// _bounceCount swings and _elasticity; it ends where it began.
class PushPositionTween : public OwnNodePunchTween<&Tween::PunchLocalPosition> {
public:
    static void Describe(Engine::TypeDescription<PushPositionTween>& type);
};

}  // namespace Kestrel
