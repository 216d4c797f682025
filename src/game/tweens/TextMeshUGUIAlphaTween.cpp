#include "game/tweens/TextMeshUGUIAlphaTween.h"

#include "tween/UiTweens.h"

namespace Kestrel {

void TextMeshUGUIAlphaTween::Describe(Engine::TypeDescription<TextMeshUGUIAlphaTween>& type) {
    type.Inherits<TweenBase>();
    type.Field("_duration", &TextMeshUGUIAlphaTween::_duration);
    type.Field("_easeType", &TextMeshUGUIAlphaTween::_easeType);
    type.Field("_overrideAlphaAtStart", &TextMeshUGUIAlphaTween::_overrideAlphaAtStart);
    type.Field("_startAlpha", &TextMeshUGUIAlphaTween::_startAlpha);
    type.Field("_targetAlpha", &TextMeshUGUIAlphaTween::_targetAlpha);
}

void TextMeshUGUIAlphaTween::OnCreated() { _targetText = GetNode().GetComponent<Engine::TextLabel>(); }

void TextMeshUGUIAlphaTween::Execute(bool straight) {
    Engine::TextLabel* label = _targetText.Get();
    if (!label) return;
    if (!BeginExecution()) return;
    const Engine::Rgba remembered = label->color;
    if (_overrideAlphaAtStart) label->color.a = straight ? _startAlpha : _targetAlpha;
    _targetColor = remembered.WithAlpha(straight ? _targetAlpha : _startAlpha);
    Track(Tween::Color(*label, _targetColor, _duration).SetEase(_easeType));
}

}  // namespace Kestrel
