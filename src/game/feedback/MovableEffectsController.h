#pragma once

// Fires a vehicle's list of effects, in list order, every time its tween
// controller raises a push or a shake (also when the tween itself is held
// back, and never for a vehicle driving off the board).

#include <vector>

#include "engine/data/TypeDescription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "game/board/MoveDirection.h"

namespace Kestrel {

class BaseEffect;
class MovableTweenController;

class MovableEffectsController : public Engine::Component {
public:
    static void Describe(Engine::TypeDescription<MovableEffectsController>& type);

    // The direction is not used.
    void PerformEffect(MoveDirection direction);

    void SetTweenController(MovableTweenController* controller);
    void SetEffects(std::vector<Engine::Handle<BaseEffect>> effects) { _listEffects = std::move(effects); }

protected:
    void OnFirstFrame() override;
    void OnDestroyed() override;

private:
    Engine::Handle<MovableTweenController> _tweenController;
    std::vector<Engine::Handle<BaseEffect>> _listEffects;
};

}  // namespace Kestrel
