#pragma once

// The alpha fade TextMeshAlphaTween and TextMeshUGUIAlphaTween share, over the kind of text label they fade.

#include "engine/math/Rgba.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneNode.h"  // TweenBase::SetTarget needs the complete node
#include "game/feedback/TweenBase.h"
#include "tween/Easing.h"
#include "tween/UiTweens.h"

namespace Kestrel {

// Forwards to _targetAlpha, backwards to _startAlpha, keeping the label's
// red, green and blue; with the override each run first jumps to its own
// start alpha. The label is the one on the own node, taken at creation.
// Each component declares its own fields (their order is its file format).
template <class Label>
class TextAlphaTween : public TweenBase {
public:
    void Execute(bool straight) override {
        Label* label = _targetText.Get();
        if (!label) return;
        if (!BeginExecution()) return;
        const Engine::Rgba remembered = label->color;
        if (_overrideAlphaAtStart) label->color.a = straight ? _startAlpha : _targetAlpha;
        _targetColor = remembered.WithAlpha(straight ? _targetAlpha : _startAlpha);
        Track(Tween::Color(*label, _targetColor, _duration).SetEase(_easeType));
    }

protected:
    void OnCreated() override { _targetText = GetNode().template GetComponent<Label>(); }

    bool _overrideAlphaAtStart = false;
    float _startAlpha = 0;
    float _targetAlpha = 0;
    float _duration = 0;
    Tween::Easing _easeType = Tween::Easing::Unset;

private:
    Engine::Handle<Label> _targetText;
    Engine::Rgba _targetColor{};
};

}  // namespace Kestrel
