/*
 * Turns a swipe or a tap into touch events, fed in the order press, move, release, for the loop's
 * next frames to read.
 */
#include "game/app/SwipeGesture.h"

#include "engine/platform/ScreenInfo.h"
#include "engine/platform/TouchInput.h"
#include "game/movement/SwipeDetector.h"

namespace Kestrel {

void FeedSwipe(Engine::FrameLoop& loop, MoveDirection direction, float dragPixels) {
    const Engine::Vec2 centre{loop.Screen().Width() / 2.0f, loop.Screen().Height() / 2.0f};
    const Engine::Vec2i screen = SwipeDetector::ScreenVector(direction);
    // On a 1440 x 2560 screen, a screen vector of (1, 0) and 600 pixels lead from (720, 1280) to
    // (1320, 1280).
    const Engine::Vec2 end =
        centre + Engine::Vec2{static_cast<float>(screen.x), static_cast<float>(screen.y)} * dragPixels;
    Engine::TouchInput& touch = loop.Input();
    touch.Press(centre);
    touch.MoveTo(end);
    touch.Release(end);
}

void FeedTap(Engine::FrameLoop& loop, Engine::Vec2 pixel) {
    Engine::TouchInput& touch = loop.Input();
    touch.Press(pixel);
    touch.Release(pixel);
}

}  // namespace Kestrel
