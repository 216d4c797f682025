#pragma once

// Shakes its own node's local position, fading out, and ends where it began.

#include "engine/data/TypeDescription.h"
#include "engine/math/Vec3.h"
#include "engine/scene/SceneNode.h"  // TweenBase::SetTarget needs the complete node
#include "game/feedback/TweenBase.h"
#include "tween/Easing.h"

namespace Kestrel {

// Both directions shake the own node's local position within _strength, with
// _bounceCount direction changes and _randomness degrees of deviation.
class ShakePositionTween : public TweenBase {
public:
    static void Describe(Engine::TypeDescription<ShakePositionTween>& type);

    void Execute(bool straight) override;

private:
    float _duration = 0;
    Tween::Easing _easeType = Tween::Easing::Unset;
    Engine::Vec3 _strength{};
    int _bounceCount = 1;
    float _randomness = 1;
};

}  // namespace Kestrel
