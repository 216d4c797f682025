/*
 * Starts a list of particle systems when the end-of-level source raises its event, and drops that
 * subscription on destruction.
 */
#include "game/feedback/CameraEffect.h"

#include "game/feedback/IEndGameEvents.h"

namespace Kestrel {

void CameraEffect::Describe(Engine::TypeDescription<CameraEffect>& type) {
    type.Field("_particles", &CameraEffect::_particles);
    type.Operation("Play", &CameraEffect::Play);
    type.Initializer(&CameraEffect::Init);
}

void CameraEffect::Init(IEndGameEvents* endGame) {
    if (!endGame) return;
    _endGame = endGame;
    // The interface pointer alone cannot tell whether its object still exists, so a source that is
    // a component is also held through a handle.
    auto* component = dynamic_cast<Engine::Component*>(endGame);
    _endGameComponent = component;
    _sourceIsComponent = component != nullptr;
    _endGame->OnEndGame().Subscribe(this, &CameraEffect::Play);
}

void CameraEffect::OnDestroyed() {
    // A source that is no component is taken to outlive this one.
    if (_endGame && (_endGameComponent.IsAlive() || !_sourceIsComponent))
        _endGame->OnEndGame().Unsubscribe(this, &CameraEffect::Play);
    _endGame = nullptr;
}

void CameraEffect::Play() {
    // Copied so that a SetParticles call made while the systems start cannot invalidate the loop.
    const std::vector<Engine::Handle<Engine::ParticleSystem>> particles = _particles;
    for (const auto& particle : particles)
        if (Engine::ParticleSystem* system = particle.Get()) system->Play();
}

}  // namespace Kestrel
