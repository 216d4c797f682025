#pragma once

// A burst emitter. Play() releases _count particles at the node, flying
// within a cone of _spread degrees around _direction, slowed by nothing but
// pulled by _gravity; size and colour go from their start to their end
// value over each particle's life. The particle world steps every playing
// system once a frame on the game clock; front-ends read Particles().

#include <array>
#include <random>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/data/EnumNames.h"
#include "engine/data/TypeDescription.h"
#include "engine/math/Rgba.h"
#include "engine/math/Vec3.h"
#include "engine/particles/Particle.h"
#include "engine/scene/Component.h"

namespace Kestrel::Engine {

// Local: particles move with the node. World: once released they stay
// where they are when the node moves on.
enum class SimulationSpace { Local, World };

class ParticleSystem : public Component {
public:
    static void Describe(TypeDescription<ParticleSystem>& type);

    // More than this many live particles per system are not released.
    static constexpr int kMaxParticles = 4096;

    void Play();
    void Stop() { _particles.clear(); }
    bool IsAlive() const { return !_particles.empty(); }
    const std::vector<Particle>& Particles() const { return _particles; }
    SimulationSpace Space() const { return _simulationSpace; }
    // Advances every particle by dt seconds and drops the expired ones.
    void Simulate(float dt);

    // Setup from code.
    void SetCount(int count) { _count = count; }
    void SetLifetime(float lifetime) { _lifetime = lifetime; }
    void SetSpeed(float speed, float spread) { _startSpeed = speed, _spread = spread; }
    void SetGravity(Vec3 gravity) { _gravity = gravity; }
    void SetSpace(SimulationSpace space) { _simulationSpace = space; }
    void SetSizes(float start, float end) { _startSize = start, _endSize = end; }
    void SetColors(Rgba start, Rgba end) { _startColor = start, _endColor = end; }

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    int _count = 20;
    float _lifetime = 0.6f;
    float _startSpeed = 2;
    // Each particle's speed is the start speed times a factor in [1 - this, 1].
    float _speedVariation = 0.3f;
    Vec3 _direction = Vec3::Up();
    float _spread = 30;  // degrees from _direction
    float _startSize = 0.15f;
    float _endSize = 0;
    Rgba _startColor = Rgba::White();
    Rgba _endColor = Rgba::Clear();
    Vec3 _gravity = {0, -9.81f, 0};
    SimulationSpace _simulationSpace = SimulationSpace::World;
    int _seed = 1;

    std::mt19937 _random;
    std::vector<Particle> _particles;
};

}  // namespace Kestrel::Engine

template <>
struct Kestrel::Engine::EnumNames<Kestrel::Engine::SimulationSpace> {
    static constexpr std::array<std::pair<SimulationSpace, std::string_view>, 2> values{{
        {SimulationSpace::Local, "Local"},
        {SimulationSpace::World, "World"},
    }};
};
