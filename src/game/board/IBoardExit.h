#pragma once

// What the board needs of an exit, which the exits folder defines above the board.

#include "engine/scene/Handle.h"
#include "game/board/ColorType.h"
#include "game/board/MoveDirection.h"

namespace Kestrel::Engine {
class SceneNode;
}

namespace Kestrel {

class ExitTile;

// The board builder finds exits through this interface and lists them (as
// ExitData) with the colour and direction they accept.
class IBoardExit {
public:
    virtual ~IBoardExit() = default;

    virtual Engine::Handle<ExitTile> ExitHandle() = 0;
    virtual const Engine::SceneNode& BoardNode() const = 0;
    virtual Kestrel::ColorType AcceptedColor() const = 0;
    virtual MoveDirection AcceptedDirection() const = 0;
};

}  // namespace Kestrel
