/*
 * Connects a vehicle's tween controller to its list of effects: both hit events lead to one
 * handler, which activates the effects in turn. The controller must be set before the first frame,
 * when the subscriptions are made, while the effect list is read anew at each hit.
 */
#include "game/feedback/MovableEffectsController.h"

#include "game/feedback/BaseEffect.h"
#include "game/feedback/MovableTweenController.h"

namespace Kestrel {

void MovableEffectsController::Describe(Engine::TypeDescription<MovableEffectsController>& type) {
    type.Field("_tweenController", &MovableEffectsController::_tweenController);
    type.Field("_listEffects", &MovableEffectsController::_listEffects);
}

void MovableEffectsController::SetTweenController(MovableTweenController* controller) {
    _tweenController = controller;
}

void MovableEffectsController::OnFirstFrame() {
    if (!_tweenController.IsAlive()) return;
    _tweenController->onPush.Subscribe(this, &MovableEffectsController::PerformEffect);
    _tweenController->onShake.Subscribe(this, &MovableEffectsController::PerformEffect);
}

void MovableEffectsController::OnDestroyed() {
    // A controller that is already gone needs no unsubscribing, and its lists can no longer be
    // reached.
    if (!_tweenController.IsAlive()) return;
    _tweenController->onPush.Unsubscribe(this, &MovableEffectsController::PerformEffect);
    _tweenController->onShake.Unsubscribe(this, &MovableEffectsController::PerformEffect);
}

void MovableEffectsController::PerformEffect(MoveDirection) {
    // A copy: an effect may change the list it is in.
    const std::vector<Engine::Handle<BaseEffect>> effects = _listEffects;
    // Each handle is resolved just before its call, so an effect destroyed by an earlier one in
    // the same pass is skipped.
    for (const auto& effect : effects)
        if (BaseEffect* live = effect.Get()) live->Activate();
}

}  // namespace Kestrel
