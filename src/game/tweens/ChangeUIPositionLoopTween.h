#pragma once

// Moves a UI rectangle's anchored position between two points, for ever.

#include "engine/data/TypeDescription.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneNode.h"  // TweenBase::SetTarget needs the complete node
#include "engine/ui/RectTransform.h"
#include "game/feedback/TweenBase.h"
#include "tween/Easing.h"
#include "tween/LoopMode.h"

namespace Kestrel {

// Forwards to _endPosition, backwards to _startPosition, each looping
// endlessly with _loopType, so it never completes. The rectangle is the
// target's, taken at creation; with the override it starts at
// _startPosition from the first frame.
class ChangeUIPositionLoopTween : public TweenBase {
public:
    static void Describe(Engine::TypeDescription<ChangeUIPositionLoopTween>& type);

    void Execute(bool straight) override;

    Engine::Vec2 _startPosition{};
    Engine::Vec2 _endPosition{};

protected:
    void OnCreated() override;
    void OnFirstFrame() override;

private:
    bool _overridePositionAtStart = true;
    Tween::LoopMode _loopType = Tween::LoopMode::Restart;
    float _duration = 0;
    Tween::Easing _easeType = Tween::Easing::Unset;
    Engine::Handle<Engine::RectTransform> _rect;
};

}  // namespace Kestrel
