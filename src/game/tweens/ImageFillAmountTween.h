#pragma once

// Fills an image up to a value, or empties it from that value.

#include "engine/data/TypeDescription.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneNode.h"  // TweenBase::SetTarget needs the complete node
#include "engine/ui/Image.h"
#include "game/feedback/TweenBase.h"
#include "tween/Easing.h"

namespace Kestrel {

// Forwards tweens the fill amount to TargetValue; backwards sets it to
// TargetValue at once and tweens it to 0, whatever the fill was.
class ImageFillAmountTween : public TweenBase {
public:
    static void Describe(Engine::TypeDescription<ImageFillAmountTween>& type);

    void Execute(bool straight) override;

    Engine::Image* Image() const { return _image.Get(); }

    float TargetValue = 0;

protected:
    void OnCreated() override;

private:
    Engine::Handle<Engine::Image> _image;
    float _duration = 0;
    Tween::Easing _easeType = Tween::Easing::Unset;
};

}  // namespace Kestrel
