#include "game/tweens/TextMeshAlphaTween.h"

#include "tween/UiTweens.h"

namespace Kestrel {

void TextMeshAlphaTween::Describe(Engine::TypeDescription<TextMeshAlphaTween>& type) {
    type.Inherits<TweenBase>();
    type.Field("_overrideAlphaAtStart", &TextMeshAlphaTween::_overrideAlphaAtStart);
    type.Field("_startAlpha", &TextMeshAlphaTween::_startAlpha);
    type.Field("_targetAlpha", &TextMeshAlphaTween::_targetAlpha);
    type.Field("_duration", &TextMeshAlphaTween::_duration);
    type.Field("_easeType", &TextMeshAlphaTween::_easeType);
}

void TextMeshAlphaTween::OnCreated() { _targetText = GetNode().GetComponent<Engine::WorldTextLabel>(); }

void TextMeshAlphaTween::Execute(bool straight) {
    Engine::WorldTextLabel* label = _targetText.Get();
    if (!label) return;
    if (!BeginExecution()) return;
    const Engine::Rgba remembered = label->color;
    if (_overrideAlphaAtStart) label->color.a = straight ? _startAlpha : _targetAlpha;
    _targetColor = remembered.WithAlpha(straight ? _targetAlpha : _startAlpha);
    Track(Tween::Color(*label, _targetColor, _duration).SetEase(_easeType));
}

}  // namespace Kestrel
