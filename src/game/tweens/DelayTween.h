#pragma once

// A timer that raises an event some seconds after it is started.

#include "engine/data/TypeDescription.h"
#include "engine/scene/BoundEvent.h"
#include "engine/scene/Component.h"
#include "tween/TweenSequence.h"

namespace Kestrel {

// StartTimer() raises OnTimeEnd _duration seconds of game time later; a
// second start before then cancels the first, so OnTimeEnd comes once,
// _duration after the last start.
class DelayTween : public Engine::Component {
public:
    static void Describe(Engine::TypeDescription<DelayTween>& type);

    void StartTimer();

    Engine::BoundEvent OnTimeEnd;

private:
    float _duration = 0;
    Tween::TweenSequence _curSeq;
};

}  // namespace Kestrel
