#pragma once

// A swipe fed to a frame loop as the touch drag a player's finger makes.

#include "engine/math/Vec2.h"
#include "engine/runtime/FrameLoop.h"
#include "game/board/MoveDirection.h"

namespace Kestrel {

// Press at the centre of the screen, move along the swipe detector's screen
// vector of the direction by dragPixels, release: read over the next frames.
void FeedSwipe(Engine::FrameLoop& loop, MoveDirection direction, float dragPixels);

// A tap: press and release at one pixel, read over the next frames.
void FeedTap(Engine::FrameLoop& loop, Engine::Vec2 pixel);

}  // namespace Kestrel
