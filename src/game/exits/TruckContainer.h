#pragma once

// One container of a truck and its places.

#include "engine/data/TypeDescription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace Kestrel {

class MovePositionTween;

// One container of a truck; it rises through its position tween when the
// next container starts to fill.
class TruckContainer : public Engine::Component {
public:
    static void Describe(Engine::TypeDescription<TruckContainer>& type);

    // The authored tween, else the one on the container's node, else a
    // linear one added to it.
    MovePositionTween& MoveTween();

private:
    Engine::Handle<MovePositionTween> _moveTween;
};

}  // namespace Kestrel
