/*
 * Describes the fields of a tween that does nothing, so scene data holding them still has a match.
 */
#include "game/exits/MoveOnTrackTween.h"

namespace Kestrel {

void MoveOnTrackTween::Describe(Engine::TypeDescription<MoveOnTrackTween>& type) {
    type.Inherits<TweenBase>();
    type.Field("_moveCurve", &MoveOnTrackTween::_moveCurve);
    type.Field("_duration", &MoveOnTrackTween::_duration);
}

}  // namespace Kestrel
