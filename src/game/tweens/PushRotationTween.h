#pragma once

// Punches its own node's local rotation and lets it swing back.

#include "engine/data/TypeDescription.h"
#include "engine/math/Vec3.h"
#include "engine/scene/SceneNode.h"  // TweenBase::SetTarget needs the complete node
#include "game/feedback/TweenBase.h"
#include "tween/Easing.h"

namespace Kestrel {

// Both directions punch the own node's local rotation by the Euler degrees _pushDelta, with
// _bounceCount swings and _elasticity; it ends where it began.
class PushRotationTween : public TweenBase {
public:
    static void Describe(Engine::TypeDescription<PushRotationTween>& type);

    void Execute(bool straight) override;

private:
    float _duration = 0;
    Tween::Easing _easeType = Tween::Easing::Unset;
    Engine::Vec3 _pushDelta{};
    int _bounceCount = 1;
    float _elasticity = 1;
};

}  // namespace Kestrel
