#pragma once

// One exit found on the board: colour, direction, position and the exit itself.

#include "engine/math/Vec2i.h"
#include "engine/scene/Handle.h"
#include "game/board/ColorType.h"
#include "game/board/MoveDirection.h"

namespace Kestrel {

class ExitTile;

// One exit found on the board.
struct ExitData {
    Kestrel::ColorType ColorType = Kestrel::ColorType::Red;             // the exit's TargetColor
    Engine::Handle<ExitTile> Tile;
    Engine::Vec2i Position;                                               // board position of the exit
    MoveDirection TargetMoveDirection = MoveDirection::None;              // the exit's ExitDirection
};

}  // namespace Kestrel
