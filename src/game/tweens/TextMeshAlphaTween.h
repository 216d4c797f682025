#pragma once

// Fades a 3D text label's alpha between a start and a target value.

#include "engine/data/TypeDescription.h"
#include "engine/math/Rgba.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneNode.h"  // TweenBase::SetTarget needs the complete node
#include "engine/ui/WorldTextLabel.h"
#include "game/feedback/TweenBase.h"
#include "tween/Easing.h"

namespace Kestrel {

// Forwards to _targetAlpha, backwards to _startAlpha, keeping the label's
// red, green and blue; with the override each run first jumps to its own
// start alpha. The label is the one on the own node, taken at creation.
class TextMeshAlphaTween : public TweenBase {
public:
    static void Describe(Engine::TypeDescription<TextMeshAlphaTween>& type);

    void Execute(bool straight) override;

protected:
    void OnCreated() override;

private:
    bool _overrideAlphaAtStart = false;
    float _startAlpha = 0;
    float _targetAlpha = 0;
    float _duration = 0;
    Tween::Easing _easeType = Tween::Easing::Unset;
    Engine::Handle<Engine::WorldTextLabel> _targetText;
    Engine::Rgba _targetColor{};
};

}  // namespace Kestrel
