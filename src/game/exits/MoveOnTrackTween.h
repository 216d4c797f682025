#pragma once

// A tween component kept for scene data that still names it; it does nothing.

#include "engine/data/TypeDescription.h"
#include "engine/math/Vec3.h"
#include "game/feedback/TweenBase.h"
#include "tween/Easing.h"
#include "tween/TweenSequence.h"

namespace Kestrel {

// Kept for scene data that still names it: executing it does nothing.
class MoveOnTrackTween : public TweenBase {
public:
    static void Describe(Engine::TypeDescription<MoveOnTrackTween>& type);

    void Execute(bool) override {}
    void Move() {}
    float Duration() const { return _duration; }
    void SetTime(float duration) { _duration = duration; }

private:
    Tween::Easing _moveCurve = Tween::Easing::Linear;
    float _duration = 1;
    Tween::TweenSequence _sequence;
    Engine::Vec3 _forwardInitGo{};
};

}  // namespace Kestrel
