/*
 * Fades a sprite's alpha on demand. It stands on Engine::Component instead of TweenBase, so it
 * keeps its own tween handle, and TweenAlpha is exposed as an operation.
 */
#include "game/tweens/SpriteAlphaTween.h"

#include "tween/UiTweens.h"

namespace Kestrel {

void SpriteAlphaTween::Describe(Engine::TypeDescription<SpriteAlphaTween>& type) {
    type.Field("_targetSprite", &SpriteAlphaTween::_targetSprite);
    type.Field("_duration", &SpriteAlphaTween::_duration);
    type.Field("_targetAlpha", &SpriteAlphaTween::_targetAlpha);
    type.Field("_easingType", &SpriteAlphaTween::_easingType);
    type.Field("OnCompleted", &SpriteAlphaTween::OnCompleted);
    type.Operation("TweenAlpha", &SpriteAlphaTween::TweenAlpha);
}

void SpriteAlphaTween::TweenAlpha() {
    if (_curTween.IsValid()) {
        // Rewound before the colour is read below, so the new fade starts from the colour before
        // the old one, not from a half-faded one.
        _curTween.Rewind();
        _curTween.Kill();  // rewound for good: it is never resumed
    }
    Engine::SpriteRenderer* sprite = _targetSprite.Get();
    if (!sprite) return;
    _targetColor = sprite->color.WithAlpha(_targetAlpha);
    // The callback holds a handle instead of this, so a fade that outlives the component raises
    // nothing.
    auto self = Engine::Handle<SpriteAlphaTween>(this);
    _curTween = Tween::Color(*sprite, _targetColor, _duration).SetEase(_easingType).OnComplete([self] {
        if (auto* component = self.Get()) component->OnCompleted.Raise();
    });
}

}  // namespace Kestrel
