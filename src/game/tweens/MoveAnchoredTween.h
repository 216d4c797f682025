#pragma once

// Slides a UI rectangle's anchored position from a start to an end point.

#include "engine/data/TypeDescription.h"
#include "engine/math/Vec2.h"
#include "engine/scene/SceneNode.h"  // TweenBase::SetTarget needs the complete node
#include "engine/ui/RectTransform.h"
#include "game/feedback/TweenBase.h"
#include "tween/Easing.h"

namespace Kestrel {

// Forwards to _endPosition, backwards to _startPosition; with the override
// each run first jumps to its own start, and the rectangle starts at
// _startPosition from its creation. The rectangle is the target's; a target
// without one has nothing to move.
class MoveAnchoredTween : public TweenBase {
public:
    static void Describe(Engine::TypeDescription<MoveAnchoredTween>& type);

    void Execute(bool straight) override;
    // To the start position (true) or the end position (false), at once.
    void ResetPosition(bool straight);

    Engine::Vec2 _startPosition{};
    Engine::Vec2 _endPosition{};

protected:
    void OnCreated() override;

private:
    Engine::RectTransform* Rect() { return Target().GetComponent<Engine::RectTransform>(); }

    bool _overridePositionAtStart = true;
    float _duration = 0;
    Tween::Easing _easeType = Tween::Easing::Unset;
};

}  // namespace Kestrel
