#pragma once

// A tween component kept for scene data that still names it; it builds no tween.

#include "engine/data/TypeDescription.h"
#include "game/feedback/TweenBase.h"

namespace Kestrel {

// Kept for scene data that still names it: executing it only runs the
// prologue, so it stays not completed and builds no tween.
class MovingOnRampTween : public TweenBase {
public:
    static void Describe(Engine::TypeDescription<MovingOnRampTween>& type) { type.Inherits<TweenBase>(); }

    void Execute(bool) override { TweenBase::Execute(false); }
};

}  // namespace Kestrel
