#pragma once

// EndGameHandler: the end of a level once the board is empty.

#include "engine/core/CallbackList.h"
#include "engine/data/TypeDescription.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "game/exits/ExitHandler.h"
#include "game/feedback/IEndGameEvents.h"

namespace Kestrel::LevelManagement {
class LevelManagerBase;
}

namespace Kestrel {

class ExitHandler;
class MapBuilder;
class SwipeDetector;

// Notices the empty board after a removal, announces the end of the level,
// switches swipes off and, after a short wait, hands over to the level
// manager. It also switches swipes on when the level starts.
//
//   Playing       from the first frame   until the removal that empties the board
//   Ending        event raised, input off until waitSeconds have passed
//   Handing over  NextLevel              until the next scene replaces this one
class EndGameHandler : public Engine::Component, public IEndGameEvents {
public:
    static void Describe(Engine::TypeDescription<EndGameHandler>& type);

    Engine::CallbackList<> onEndGame = Engine::CallbackList<>::WithEmptySubscriber();
    float waitSeconds = 0.5f;

    void Initialize(MapBuilder* builder, SwipeDetector* swipe, LevelManagement::LevelManagerBase* manager);

    template <class T>
    void Subscribe(T* object, void (T::*method)()) {
        onEndGame.Subscribe(object, method);
    }
    template <class T>
    bool Unsubscribe(T* object, void (T::*method)()) {
        return onEndGame.Unsubscribe(object, method);
    }

    Engine::CallbackList<>& OnEndGame() override { return onEndGame; }

    void CheckEnd();
    void NextLevel();

    void SetExitHandler(ExitHandler* exit) { _exit = exit; }
    bool HasEnded() const { return _hasEnded; }

protected:
    void OnFirstFrame() override;
    void OnDestroyed() override;

private:
    Engine::Routine Wait();

    Engine::Handle<ExitHandler> _exit;
    Engine::Handle<SwipeDetector> _swipe;
    Engine::Handle<MapBuilder> _map;
    Engine::Handle<LevelManagement::LevelManagerBase> _levelManager;
    bool _hasEnded = false;
};

}  // namespace Kestrel
