#pragma once

// Moves a slider's value to a target value.

#include "engine/data/TypeDescription.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneNode.h"  // TweenBase::SetTarget needs the complete node
#include "engine/ui/Slider.h"
#include "game/feedback/TweenBase.h"
#include "tween/Easing.h"

namespace Kestrel {

// Both directions tween the slider's value to TargetValue. The slider is
// _slider, or the one on the own node when none is set.
class SliderTween : public TweenBase {
public:
    static void Describe(Engine::TypeDescription<SliderTween>& type);

    void Execute(bool straight) override;

    Engine::Slider* Slider() const { return _slider.Get(); }

    float TargetValue = 0;

protected:
    void OnCreated() override;

private:
    float _duration = 0;
    Tween::Easing _easeType = Tween::Easing::Unset;
    Engine::Handle<Engine::Slider> _slider;
};

}  // namespace Kestrel
