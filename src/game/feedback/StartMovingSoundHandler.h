#pragma once

// Plays the start sound when the move handler starts the vehicles of a turn.

#include "engine/data/TypeDescription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "game/board/MoveDirection.h"

namespace Kestrel {

class MoveHandler;
class SoundsPlayer;

class StartMovingSoundHandler : public Engine::Component {
public:
    static void Describe(Engine::TypeDescription<StartMovingSoundHandler>& type);

    void Init(SoundsPlayer* soundsPlayer);
    void Play();
    // The direction is not used.
    void HandleStart(MoveDirection direction);

    void SetMoveHandler(MoveHandler* move);

protected:
    void OnFirstFrame() override;
    void OnDestroyed() override;

private:
    Engine::Handle<MoveHandler> _move;
    Engine::Handle<SoundsPlayer> _soundsPlayer;
    bool _subscribed = false;
};

}  // namespace Kestrel
