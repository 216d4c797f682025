/*
 * Tweens an image's fill amount to TargetValue or down to 0, using an image assigned beforehand or
 * else looked up on the node at creation.
 */
#include "game/tweens/ImageFillAmountTween.h"

#include "tween/UiTweens.h"

namespace Kestrel {

void ImageFillAmountTween::Describe(Engine::TypeDescription<ImageFillAmountTween>& type) {
    type.Inherits<TweenBase>();
    type.Field("_image", &ImageFillAmountTween::_image);
    type.Field("_duration", &ImageFillAmountTween::_duration);
    type.Field("_easeType", &ImageFillAmountTween::_easeType);
    type.Field("TargetValue", &ImageFillAmountTween::TargetValue);
}

void ImageFillAmountTween::OnCreated() {
    if (!_image.IsAlive()) _image = GetNode().GetComponent<Engine::Image>();
}

void ImageFillAmountTween::Execute(bool straight) {
    Engine::Image* image = _image.Get();
    if (!image) return;
    if (!BeginExecution()) return;
    // With TargetValue 0.8, an image at 0.3 jumps to 0.8 and drains to 0, while forwards it goes
    // from 0.3 to 0.8.
    if (!straight) image->SetFillAmount(TargetValue);
    Track(Tween::FillAmount(*image, straight ? TargetValue : 0.0f, _duration).SetEase(_easeType));
}

}  // namespace Kestrel
