#pragma once

// Punches its own node's rotation again and again, with a pause before each punch.

#include "engine/data/TypeDescription.h"
#include "engine/math/Vec3.h"
#include "engine/scene/SceneNode.h"  // TweenBase::SetTarget needs the complete node
#include "game/feedback/TweenBase.h"
#include "tween/Easing.h"
#include "tween/TweenSequence.h"

namespace Kestrel {

// An endless sequence: wait _delay seconds, then punch the own node's local
// rotation by the Euler degrees _strength. It keeps a sequence of its own
// and skips the base's prologue: it raises no OnStart and leaves IsCompleted
// alone. A new Execute restarts it unless it may not be interrupted.
class ShakeRotationEffect : public TweenBase {
public:
    static void Describe(Engine::TypeDescription<ShakeRotationEffect>& type);

    void Execute(bool straight) override;
    // Rewinds the base's tween, then the sequence.
    void Stop() override;

    const Tween::TweenSequence& Sequence() const { return _tweenSequence; }

private:
    float _duration = 0;
    Tween::Easing _easeType = Tween::Easing::Unset;
    float _delay = 0;
    Engine::Vec3 _strength{};
    int _vibrato = 0;
    float _elasticity = 0;
    bool _playOnEnable = false;  // authored in old scenes; nothing reads it
    Tween::TweenSequence _tweenSequence;
};

}  // namespace Kestrel
