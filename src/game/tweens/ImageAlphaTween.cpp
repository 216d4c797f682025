/*
 * Fades an image by tweening its whole colour towards a copy that differs in alpha alone.
 */
#include "game/tweens/ImageAlphaTween.h"

#include "tween/UiTweens.h"

namespace Kestrel {

void ImageAlphaTween::Describe(Engine::TypeDescription<ImageAlphaTween>& type) {
    type.Inherits<TweenBase>();
    type.Field("_overrideAlphaAtStart", &ImageAlphaTween::_overrideAlphaAtStart);
    type.Field("_startAlpha", &ImageAlphaTween::_startAlpha);
    type.Field("_endAlpha", &ImageAlphaTween::_endAlpha);
    type.Field("_duration", &ImageAlphaTween::_duration);
    type.Field("_easeType", &ImageAlphaTween::_easeType);
}

Engine::Image* ImageAlphaTween::TargetImage() {
    // The lookup is repeated whenever the handle is dead, so an image added later can still be
    // found.
    if (!_targetImage.IsAlive()) _targetImage = GetNode().GetComponent<Engine::Image>();
    return _targetImage.Get();
}

void ImageAlphaTween::Execute(bool straight) {
    Engine::Image* image = TargetImage();
    if (!image) return;
    if (!BeginExecution()) return;
    if (_overrideAlphaAtStart) image->color.a = straight ? _startAlpha : _endAlpha;
    // Built from the image's current colour, so red, green and blue have equal ends: with alphas 0
    // and 1 and the override, forwards runs from (r, g, b, 0) to (r, g, b, 1).
    _targetColor = image->color.WithAlpha(straight ? _endAlpha : _startAlpha);
    Track(Tween::Color(*image, _targetColor, _duration).SetEase(_easeType));
}

}  // namespace Kestrel
