#pragma once

// Plays the enter-truck sound when its vehicle has been taken off the board,
// while it is enabled.

#include "engine/data/TypeDescription.h"
#include "engine/math/Vec3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace Kestrel {

class MovableTile;
class SoundsPlayer;

class ExitSoundHandler : public Engine::Component {
public:
    static void Describe(Engine::TypeDescription<ExitSoundHandler>& type);

    void Init(SoundsPlayer* soundsPlayer);
    void Play();
    // The position is not used.
    void HandleRemoved(Engine::Vec3 position);

    void SetTile(MovableTile* tile);

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    void Unsubscribe();

    Engine::Handle<MovableTile> _tile;
    Engine::Handle<SoundsPlayer> _soundsPlayer;
};

}  // namespace Kestrel
