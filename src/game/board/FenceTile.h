#pragma once

// One fence: the wall it puts on its tile's side, and its shake.

#include "engine/data/TypeDescription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "game/board/ISideShake.h"
#include "game/board/MoveDirection.h"
#include "game/board/Wall.h"

namespace Kestrel {

// One fence: a child node of a ground tile. Its side is worked out from where
// it stands when the tile classifies its fences.
class FenceTile : public Engine::Component {
public:
    static void Describe(Engine::TypeDescription<FenceTile>& type) {
        type.Field("WallPosition", &FenceTile::WallPosition, Engine::CustomReadOnly);
    }

    Wall WallPosition = Wall::None;

    // Shakes the fence, when it has a shake animation.
    void InteractWithWall(MoveDirection direction);

protected:
    void OnCreated() override;

private:
    ISideShake* _shakeTween = nullptr;
    Engine::Handle<Engine::Component> _shakeOwner;
};

}  // namespace Kestrel
