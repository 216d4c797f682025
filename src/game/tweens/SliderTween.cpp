/*
 * Tweens a slider's value to TargetValue, on a slider settled at creation.
 */
#include "game/tweens/SliderTween.h"

#include "tween/UiTweens.h"

namespace Kestrel {

void SliderTween::Describe(Engine::TypeDescription<SliderTween>& type) {
    type.Inherits<TweenBase>();
    type.Field("_duration", &SliderTween::_duration);
    type.Field("_easeType", &SliderTween::_easeType);
    type.Field("_slider", &SliderTween::_slider);
    type.Field("TargetValue", &SliderTween::TargetValue);
}

void SliderTween::OnCreated() {
    // Only fills a gap: a slider assigned in the data wins over the one on the own node.
    if (!_slider.IsAlive()) _slider = GetNode().GetComponent<Engine::Slider>();
}

void SliderTween::Execute(bool) {
    Engine::Slider* slider = _slider.Get();
    // Without a slider no run is begun, so BeginExecution is not reached.
    if (!slider) return;
    if (!BeginExecution()) return;
    Track(Tween::SliderValue(*slider, TargetValue, _duration).SetEase(_easeType));
}

}  // namespace Kestrel
