#pragma once

// The tutorial: one instruction window per swipe, the tutorial steps reported, then the first level.

#include <string>
#include <vector>

#include "engine/data/TypeDescription.h"
#include "engine/math/Vec2i.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "game/board/MoveDirection.h"

namespace Kestrel::Engine {
class BoolEvent;
}

namespace Kestrel::UserInterfaceManager {
class WindowData;
class WindowsController;
}  // namespace Kestrel::UserInterfaceManager

namespace Kestrel {

class ExitHandler;
class LevelManager;
class MapBuilder;
class SwipeDetector;

// Shows _listWindows[0] at its first frame; every swipe closes the shown
// window and every end of a turn (the input flag opening again) shows the
// next. Once the windows are used up, each end of a turn marks the tutorial
// as completed in the progress record and reports "02_rightSwipe"; the first
// end of a turn reports "01_downSwipe". When the board is empty, swiping
// stops and after waitSeconds the first level of the container loads.
class TutorialSequence : public Engine::Component {
public:
    static void Describe(Engine::TypeDescription<TutorialSequence>& type);

    void Initialize(LevelManager* levelManager, UserInterfaceManager::WindowsController* controller,
                    MapBuilder* builder, SwipeDetector* swipe);

    void HandleSwipe(Engine::Vec2i arg1, MoveDirection arg2);
    void DetectInput(const std::string& obj);
    void CheckEnd();
    void NextLevel();

    int WindowIndex() const { return windowIndex; }
    bool IsUsed() const { return isUsed; }
    float waitSeconds = 0.5f;

    // Setup from code.
    void Setup(std::vector<UserInterfaceManager::WindowData*> windows, Engine::BoolEvent* input, ExitHandler* exit);

protected:
    void OnFirstFrame() override;
    void OnDestroyed() override;

private:
    Engine::Routine Wait();

    std::vector<UserInterfaceManager::WindowData*> _listWindows;
    Engine::Handle<Engine::BoolEvent> _input;
    Engine::Handle<ExitHandler> _exit;
    Engine::Handle<SwipeDetector> _swipe;
    Engine::Handle<MapBuilder> _map;
    Engine::Handle<LevelManager> _levelManager;
    Engine::Handle<UserInterfaceManager::WindowsController> _controller;
    int windowIndex = 0;
    bool isUsed = false;
    bool _subscribed = false;
};

}  // namespace Kestrel
