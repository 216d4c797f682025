/*
 * Describes the interface label's fade with the same five fields as TextMeshAlphaTween but in
 * another order, _duration and _easeType first, so the two lists are not interchangeable.
 */
#include "game/tweens/TextMeshUGUIAlphaTween.h"

namespace Kestrel {

void TextMeshUGUIAlphaTween::Describe(Engine::TypeDescription<TextMeshUGUIAlphaTween>& type) {
    type.Inherits<TweenBase>();
    type.Field("_duration", &TextMeshUGUIAlphaTween::_duration);
    type.Field("_easeType", &TextMeshUGUIAlphaTween::_easeType);
    type.Field("_overrideAlphaAtStart", &TextMeshUGUIAlphaTween::_overrideAlphaAtStart);
    type.Field("_startAlpha", &TextMeshUGUIAlphaTween::_startAlpha);
    type.Field("_targetAlpha", &TextMeshUGUIAlphaTween::_targetAlpha);
}

}  // namespace Kestrel
