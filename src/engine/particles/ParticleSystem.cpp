/*
 * Releases bursts of particles and ages them until they expire. Play appends new particles to the
 * shared list and reports the burst to the particle world; Simulate then moves, fades and drops
 * them step by step. Both read the simulation space: world particles take the node's position and
 * rotation once, at release, while local ones stay in the node's frame. The random generator is
 * seeded on creation, before the first burst draws from it.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/math/Quat.h"
#include "engine/particles/ParticleWorld.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/SceneNode.h"

namespace Kestrel::Engine {

namespace {

float Uniform(std::mt19937& random, float min, float max) {
    return std::uniform_real_distribution<float>(min, max)(random);
}

// A unit vector within `spread` degrees of `axis`, spread evenly over the cap.
Vec3 InCone(std::mt19937& random, Vec3 axis, float spread) {
    // A zero axis has no direction to normalise, so the cone then points up.
    const Vec3 along = axis.Length() > 0 ? axis.Normalized() : Vec3::Up();
    const float maxAngle = std::clamp(spread, 0.0f, 180.0f) * std::numbers::pi_v<float> / 180.0f;
    // Drawing the cosine evenly, not the angle, covers the cap evenly by area; an even angle would
    // crowd the axis. A spread of 30 draws from about 0.866 to 1, and 180 from -1 to 1, the whole
    // sphere.
    const float cosTheta = Uniform(random, std::cos(maxAngle), 1.0f);
    const float sinTheta = std::sqrt(std::max(0.0f, 1 - cosTheta * cosTheta));
    const float phi = Uniform(random, 0, 2 * std::numbers::pi_v<float>);
    // Any two axes perpendicular to `along`.
    const Vec3 helper = std::fabs(along.y) < 0.9f ? Vec3::Up() : Vec3::Right();
    // The cross product is shorter than 1 unless the two are perpendicular, hence the normalising;
    // v needs none, being the product of two perpendicular unit vectors.
    const Vec3 u = Vec3::Cross(along, helper).Normalized();
    const Vec3 v = Vec3::Cross(along, u);
    return along * cosTheta + u * (sinTheta * std::cos(phi)) + v * (sinTheta * std::sin(phi));
}

}  // namespace

void ParticleSystem::Describe(TypeDescription<ParticleSystem>& type) {
    type.Field("_count", &ParticleSystem::_count);
    type.Field("_lifetime", &ParticleSystem::_lifetime);
    type.Field("_startSpeed", &ParticleSystem::_startSpeed);
    type.Field("_speedVariation", &ParticleSystem::_speedVariation);
    type.Field("_direction", &ParticleSystem::_direction);
    type.Field("_spread", &ParticleSystem::_spread);
    type.Field("_startSize", &ParticleSystem::_startSize);
    type.Field("_endSize", &ParticleSystem::_endSize);
    type.Field("_startColor", &ParticleSystem::_startColor);
    type.Field("_endColor", &ParticleSystem::_endColor);
    type.Field("_gravity", &ParticleSystem::_gravity);
    type.Field("_simulationSpace", &ParticleSystem::_simulationSpace);
    type.Field("_seed", &ParticleSystem::_seed);
    type.Operation("Play", &ParticleSystem::Play);
    type.Operation("Stop", &ParticleSystem::Stop);
}

// Later bursts continue the same random sequence, since Play does not seed again.
void ParticleSystem::OnCreated() { _random.seed(static_cast<std::uint32_t>(_seed)); }

void ParticleSystem::OnDestroyed() {
    _particles.clear();
    Loop().Service<ParticleWorld>().Forget(*this);
}

void ParticleSystem::Play() {
    if (Loop().IsQuiet()) return;
    const SceneNode& node = GetNode();
    const bool world = _simulationSpace == SimulationSpace::World;
    const Vec3 origin = world ? node.GetPosition() : Vec3::Zero();
    const Quat turn = world ? node.GetRotation() : Quat::Identity();
    // Never negative, because particles are added only here and within this limit. With 4090 alive
    // and a count of 20, 6 are released.
    const int room = kMaxParticles - static_cast<int>(_particles.size());
    const int released = std::clamp(_count, 0, room);
    const float lifetime = std::max(_lifetime, 0.0f);
    for (int i = 0; i < released; ++i) {
        Particle particle;
        particle.position = origin;
        // With the default speed 2 and variation 0.3 this lies between 1.4 and 2.
        const float speed = _startSpeed * Uniform(_random, 1 - std::clamp(_speedVariation, 0.0f, 1.0f), 1.0f);
        particle.velocity = turn * InCone(_random, _direction, _spread) * speed;
        particle.lifetime = lifetime;
        particle.size = _startSize;
        particle.color = _startColor;
        _particles.push_back(particle);
    }
    Loop().Service<ParticleWorld>().Played(*this);
}

void ParticleSystem::Simulate(float dt) {
    // Local space: gravity still pulls down in the world.
    const Vec3 gravity = _simulationSpace == SimulationSpace::World
                             ? _gravity
                             : GetNode().InverseTransformDirection(_gravity);
    for (Particle& particle : _particles) {
        particle.age += dt;
        // Velocity changes before position, so the new velocity already moves the particle in this
        // step.
        particle.velocity = particle.velocity + gravity * dt;
        particle.position = particle.position + particle.velocity * dt;
        // A lifetime of 0 counts as fully aged, which avoids dividing by zero. At age 0.3 of 0.6,
        // t is 0.5 and the default size is 0.075.
        const float t = particle.lifetime > 0 ? std::min(particle.age / particle.lifetime, 1.0f) : 1.0f;
        particle.size = _startSize + (_endSize - _startSize) * t;
        particle.color = Rgba::Lerp(_startColor, _endColor, t);
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

}  // namespace Kestrel::Engine
