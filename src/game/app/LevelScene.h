#pragma once

// The single instances and vehicles of a level scene built from a level file.

#include <vector>

#include "engine/scene/Handle.h"

namespace Kestrel::Engine {
class BoolEvent;
}

namespace Kestrel {

class EndGameHandler;
class ExitHandler;
class MapBuilder;
class MovableTile;
class MoveHandler;
class SwipeDetector;

// The single instances of a level scene expanded from a level file, and its
// vehicles in file order, for the tools that drive and watch the scene.
struct LevelScene {
    Engine::Handle<MapBuilder> mapBuilder;
    Engine::Handle<MoveHandler> moveHandler;
    Engine::Handle<SwipeDetector> swipe;
    Engine::Handle<ExitHandler> exitHandler;
    Engine::Handle<EndGameHandler> endGame;
    Engine::Handle<Engine::BoolEvent> input;
    std::vector<Engine::Handle<MovableTile>> vehicles;
};

}  // namespace Kestrel
