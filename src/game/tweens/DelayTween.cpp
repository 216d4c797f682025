/*
 * Runs a timer as a tween sequence that holds nothing but an interval, whose completion raises the
 * event.
 */
#include "game/tweens/DelayTween.h"

#include "engine/scene/Handle.h"
#include "engine/scene/SceneNode.h"
#include "tween/TweenSystem.h"

namespace Kestrel {

void DelayTween::Describe(Engine::TypeDescription<DelayTween>& type) {
    type.Field("_duration", &DelayTween::_duration);
    type.Field("OnTimeEnd", &DelayTween::OnTimeEnd);
    type.Operation("StartTimer", &DelayTween::StartTimer);
}

void DelayTween::StartTimer() {
    if (_curSeq.IsValid()) {
        _curSeq.Rewind();
        _curSeq.Kill();  // its pending end is cancelled for good
    }
    // The callback holds a handle instead of `this`, so if the component is destroyed before the
    // interval ends, the event is skipped.
    auto self = Engine::Handle<DelayTween>(this);
    _curSeq = Tween::TweenSystem::Of(Loop()).Sequence();
    _curSeq.AppendInterval(_duration).SetTarget(this).OnComplete([self] {
        if (auto* component = self.Get()) component->OnTimeEnd.Raise();
    });
}

}  // namespace Kestrel
