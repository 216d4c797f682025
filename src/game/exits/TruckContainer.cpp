/*
 * Finds or creates the position tween that lifts a truck container.
 */
#include "game/exits/TruckContainer.h"

#include "engine/math/FloatCurve.h"
#include "engine/scene/SceneNode.h"
#include "game/exits/MovePositionTween.h"

namespace Kestrel {

void TruckContainer::Describe(Engine::TypeDescription<TruckContainer>& type) {
    type.Field("_moveTween", &TruckContainer::_moveTween);
}

MovePositionTween& TruckContainer::MoveTween() {
    if (_moveTween.IsAlive()) return *_moveTween.Get();
    MovePositionTween* tween = GetNode().GetComponent<MovePositionTween>();
    if (!tween) {
        tween = GetNode().AddComponent<MovePositionTween>();
        tween->SetEase(Engine::FloatCurve::LinearZeroToOne());
    }
    // Kept so that later calls return this tween at once; if it is destroyed, the handle stops
    // being alive and the search runs again.
    _moveTween = tween;
    return *tween;
}

}  // namespace Kestrel
