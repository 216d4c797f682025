#pragma once

// Steps every playing particle system once a frame, on the game clock (a
// time scale of 0 freezes them), and tells listeners each time a system
// starts a burst. One per frame loop: loop.Service<ParticleWorld>().

#include <vector>

#include "engine/core/CallbackList.h"
#include "engine/scene/Handle.h"

namespace Kestrel::Engine {

class FrameLoop;
class ParticleSystem;

class ParticleWorld {
public:
    explicit ParticleWorld(FrameLoop& loop);
    ~ParticleWorld();
    ParticleWorld(const ParticleWorld&) = delete;
    ParticleWorld& operator=(const ParticleWorld&) = delete;

    // Raised by every Play(), with the system that played.
    CallbackList<const ParticleSystem&> onPlayed;

    // Systems with live particles, in the order they started.
    const std::vector<ParticleSystem*>& Playing() const { return _playing; }
    std::size_t LiveParticleCount() const;
    void Step(float dt);

private:
    friend class ParticleSystem;
    void Played(ParticleSystem& system);
    void Forget(const ParticleSystem& system);

    FrameLoop& _loop;
    int _frameSystem = 0;
    std::vector<ParticleSystem*> _playing;
};

}  // namespace Kestrel::Engine
