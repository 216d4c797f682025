#pragma once

// Fades a UI text label's alpha between a start and a target value.

#include "engine/data/TypeDescription.h"
#include "engine/math/Rgba.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneNode.h"  // TweenBase::SetTarget needs the complete node
#include "engine/ui/TextLabel.h"
#include "game/feedback/TweenBase.h"
#include "tween/Easing.h"

namespace Kestrel {

// As TextMeshAlphaTween, for the interface's text label on the own node.
class TextMeshUGUIAlphaTween : public TweenBase {
public:
    static void Describe(Engine::TypeDescription<TextMeshUGUIAlphaTween>& type);

    void Execute(bool straight) override;

protected:
    void OnCreated() override;

private:
    float _duration = 0;
    Tween::Easing _easeType = Tween::Easing::Unset;
    bool _overrideAlphaAtStart = false;
    float _startAlpha = 0;
    float _targetAlpha = 0;
    Engine::Handle<Engine::TextLabel> _targetText;
    Engine::Rgba _targetColor{};
};

}  // namespace Kestrel
