/*
 * Keeps the list of systems that have live particles and steps them from a callback registered
 * with the frame loop. A system enters through Played() and leaves when a step finds it empty or
 * when it is destroyed.
 */
#include "engine/particles/ParticleWorld.h"

#include <algorithm>

#include "engine/particles/ParticleSystem.h"
#include "engine/runtime/FrameLoop.h"

namespace Kestrel::Engine {

ParticleWorld::ParticleWorld(FrameLoop& loop) : _loop(loop) {
    _frameSystem = _loop.AddFrameSystem([this] { Step(_loop.Time().DeltaTime()); });
}

// The callback captures this, so it must be gone before the object is.
ParticleWorld::~ParticleWorld() { _loop.RemoveFrameSystem(_frameSystem); }

std::size_t ParticleWorld::LiveParticleCount() const {
    std::size_t count = 0;
    for (const ParticleSystem* system : _playing) count += system->Particles().size();
    return count;
}

void ParticleWorld::Step(float dt) {
    if (dt <= 0) return;
    for (ParticleSystem* system : _playing) system->Simulate(dt);
    // Removal waits until the loop is done, so the list does not change while it is walked. A
    // stopped system also stays listed until this point.
    std::erase_if(_playing, [](const ParticleSystem* system) { return !system->IsAlive(); });
}

void ParticleWorld::Played(ParticleSystem& system) {
    // A system played again while still listed keeps its place; a second entry would step it twice
    // a frame.
    if (system.IsAlive() && std::find(_playing.begin(), _playing.end(), &system) == _playing.end())
        _playing.push_back(&system);
    onPlayed(system);
}

void ParticleWorld::Forget(const ParticleSystem& system) { std::erase(_playing, &system); }

}  // namespace Kestrel::Engine
