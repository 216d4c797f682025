#pragma once

// Scales the target between a start and a target scale.

#include "engine/data/TypeDescription.h"
#include "engine/math/Vec3.h"
#include "engine/scene/SceneNode.h"  // TweenBase::SetTarget needs the complete node
#include "game/feedback/TweenBase.h"
#include "tween/Easing.h"

namespace Kestrel {

// Forwards to _targetScale, backwards to _startScale. With
// _overrideCurrentScale each run first jumps to its own start; otherwise it
// starts from the scale the target has. _setCurrentAsTarget takes the
// target's scale at creation as _targetScale.
class ChangeScaleTween : public TweenBase {
public:
    static void Describe(Engine::TypeDescription<ChangeScaleTween>& type);

    void Execute(bool straight) override;

    Engine::Vec3 _startScale{};
    Engine::Vec3 _targetScale{};

protected:
    void OnCreated() override;

private:
    bool _overrideCurrentScale = false;
    bool _setCurrentAsTarget = false;
    float _duration = 0;
    Tween::Easing _easeType = Tween::Easing::Unset;
};

}  // namespace Kestrel
