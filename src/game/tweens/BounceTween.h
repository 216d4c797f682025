#pragma once

// Shakes its node's scale once: a quick wobble.

#include "engine/data/TypeDescription.h"
#include "engine/scene/Component.h"
#include "tween/Easing.h"
#include "tween/TweenHandle.h"

namespace Kestrel {

// Bounce() rewinds the last wobble and shakes the node's local scale by
// _strength on every axis, fading out.
class BounceTween : public Engine::Component {
public:
    static void Describe(Engine::TypeDescription<BounceTween>& type);

    void Bounce();

    const Tween::TweenHandle& CurrentTween() const { return _curTween; }

private:
    float _bounceDuration = 0.3f;
    float _strength = 0.1f;
    int _bounceCount = 1;
    float _bounceRandom = 0;
    Tween::Easing _easing = Tween::Easing::OutBounce;
    Tween::TweenHandle _curTween;
};

}  // namespace Kestrel
