#pragma once

// Fades a sprite's alpha to a target value.

#include "engine/data/TypeDescription.h"
#include "engine/math/Rgba.h"
#include "engine/scene/BoundEvent.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/SpriteRenderer.h"
#include "tween/Easing.h"
#include "tween/TweenHandle.h"

namespace Kestrel {

// TweenAlpha() rewinds the last fade and fades _targetSprite's colour to its
// own red, green and blue with _targetAlpha; OnCompleted is raised at the end.
class SpriteAlphaTween : public Engine::Component {
public:
    static void Describe(Engine::TypeDescription<SpriteAlphaTween>& type);

    void TweenAlpha();

    Engine::BoundEvent OnCompleted;

private:
    Engine::Handle<Engine::SpriteRenderer> _targetSprite;
    float _duration = 0;
    float _targetAlpha = 0;
    Tween::Easing _easingType = Tween::Easing::Unset;
    Engine::Rgba _targetColor{};
    Tween::TweenHandle _curTween;
};

}  // namespace Kestrel
