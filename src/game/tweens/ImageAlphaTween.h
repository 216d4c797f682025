#pragma once

// Fades an image's alpha between a start and an end value.

#include "engine/data/TypeDescription.h"
#include "engine/math/Rgba.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneNode.h"  // TweenBase::SetTarget needs the complete node
#include "engine/ui/Image.h"
#include "game/feedback/TweenBase.h"
#include "tween/Easing.h"

namespace Kestrel {

// Forwards to _endAlpha, backwards to _startAlpha; red, green and blue stay.
// With the override each run first jumps to its own start alpha. The image
// is the one on this component's node.
class ImageAlphaTween : public TweenBase {
public:
    static void Describe(Engine::TypeDescription<ImageAlphaTween>& type);

    void Execute(bool straight) override;

    // The image, first taken from the own node when none is set.
    Engine::Image* TargetImage();

private:
    bool _overrideAlphaAtStart = false;
    float _startAlpha = 0;
    float _endAlpha = 0;
    Engine::Handle<Engine::Image> _targetImage;
    Engine::Rgba _targetColor{};
    float _duration = 0;
    Tween::Easing _easeType = Tween::Easing::Unset;
};

}  // namespace Kestrel
