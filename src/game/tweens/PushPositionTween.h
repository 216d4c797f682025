#pragma once

// Punches its own node's local position and lets it swing back.

#include "engine/data/TypeDescription.h"
#include "engine/math/Vec3.h"
#include "engine/scene/SceneNode.h"  // TweenBase::SetTarget needs the complete node
#include "game/feedback/TweenBase.h"
#include "tween/Easing.h"

namespace Kestrel {

// Both directions punch the own node's local position by _pushDelta, with
// _bounceCount swings and _elasticity; it ends where it began.
class PushPositionTween : public TweenBase {
public:
    static void Describe(Engine::TypeDescription<PushPositionTween>& type);

    void Execute(bool straight) override;

private:
    float _duration = 0;
    Tween::Easing _easeType = Tween::Easing::Unset;
    Engine::Vec3 _pushDelta{};
    int _bounceCount = 1;
    float _elasticity = 1;
};

}  // namespace Kestrel
