#pragma once

// Plays the celebration particles when the level ends.

#include <vector>

#include "engine/data/TypeDescription.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace Kestrel {

class IEndGameEvents;

class CameraEffect : public Engine::Component {
public:
    static void Describe(Engine::TypeDescription<CameraEffect>& type);

    // Subscribes Play to the end of the level until this is destroyed.
    void Init(IEndGameEvents* endGame);
    void Play();

    void SetParticles(std::vector<Engine::Handle<Engine::ParticleSystem>> particles) {
        _particles = std::move(particles);
    }

protected:
    void OnDestroyed() override;

private:
    std::vector<Engine::Handle<Engine::ParticleSystem>> _particles;
    IEndGameEvents* _endGame = nullptr;
    // The end-of-level source is a scene object; this tells whether it still exists.
    Engine::Handle<Engine::Component> _endGameComponent;
    bool _sourceIsComponent = false;
};

}  // namespace Kestrel
