#pragma once

// Moves its own node to where another node is at the moment of the call.

#include "engine/data/TypeDescription.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneNode.h"  // TweenBase::SetTarget needs the complete node
#include "game/feedback/TweenBase.h"
#include "tween/Easing.h"

namespace Kestrel {

// Both directions tween the own node's world position to the world position
// `target` has when Execute is called; later movement of `target` is not
// followed. Without a `target` it does nothing.
class ChangePositionToTransformTween : public TweenBase {
public:
    static void Describe(Engine::TypeDescription<ChangePositionToTransformTween>& type);

    void Execute(bool straight) override;

    Engine::Handle<Engine::SceneNode> target;

private:
    float _duration = 0;
    Tween::Easing _easeType = Tween::Easing::Unset;
};

}  // namespace Kestrel
