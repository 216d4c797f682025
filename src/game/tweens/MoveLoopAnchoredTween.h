#pragma once

// Slides a UI rectangle's anchored position to an end point and back, looping forwards.

#include "engine/data/TypeDescription.h"
#include "engine/math/Vec2.h"
#include "engine/scene/SceneNode.h"  // TweenBase::SetTarget needs the complete node
#include "engine/ui/RectTransform.h"
#include "game/feedback/TweenBase.h"
#include "tween/Easing.h"
#include "tween/LoopMode.h"

namespace Kestrel {

// Forwards to endPosition, loopCount times (-1: for ever) with loopType;
// backwards to startPosition once, so a window closing with it does not wait
// for ever. With the override each run first jumps to its own start, and
// each enabling puts the rectangle at startPosition.
class MoveLoopAnchoredTween : public TweenBase {
public:
    static void Describe(Engine::TypeDescription<MoveLoopAnchoredTween>& type);

    void Execute(bool straight) override;
    // To the start position (true) or the end position (false), at once.
    void ResetPosition(bool straight);

    Engine::Vec2 startPosition{};
    Engine::Vec2 endPosition{};

protected:
    void OnEnabled() override;

private:
    Engine::RectTransform* Rect() { return Target().GetComponent<Engine::RectTransform>(); }

    float _duration = 0;
    Tween::Easing _easeType = Tween::Easing::Unset;
    bool overridePositionAtStart = true;
    Tween::LoopMode loopType = Tween::LoopMode::Yoyo;
    int loopCount = -1;
};

}  // namespace Kestrel
