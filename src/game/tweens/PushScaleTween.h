#pragma once

// Punches the target's scale and lets it swing back: a pop.

#include "engine/data/TypeDescription.h"
#include "engine/math/Vec3.h"
#include "engine/scene/SceneNode.h"  // TweenBase::SetTarget needs the complete node
#include "game/feedback/TweenBase.h"
#include "tween/Easing.h"

namespace Kestrel {

// Both directions punch the target's local scale by _scaleChange, with
// _bounceCount swings and _elasticity; it ends at the scale it began with.
class PushScaleTween : public TweenBase {
public:
    static void Describe(Engine::TypeDescription<PushScaleTween>& type);

    void Execute(bool straight) override;

    float _duration = 1;
    Tween::Easing _easeType = Tween::Easing::Unset;
    Engine::Vec3 _scaleChange{};
    int _bounceCount = 1;
    float _elasticity = 0;
};

}  // namespace Kestrel
