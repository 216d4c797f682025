/*
 * Describes the world text label's fade by binding the fields inherited from TextAlphaTween, the
 * override and the two alphas first, then _duration and _easeType.
 */
#include "game/tweens/TextMeshAlphaTween.h"

namespace Kestrel {

void TextMeshAlphaTween::Describe(Engine::TypeDescription<TextMeshAlphaTween>& type) {
    type.Inherits<TweenBase>();
    type.Field("_overrideAlphaAtStart", &TextMeshAlphaTween::_overrideAlphaAtStart);
    type.Field("_startAlpha", &TextMeshAlphaTween::_startAlpha);
    type.Field("_targetAlpha", &TextMeshAlphaTween::_targetAlpha);
    type.Field("_duration", &TextMeshAlphaTween::_duration);
    type.Field("_easeType", &TextMeshAlphaTween::_easeType);
}

}  // namespace Kestrel
