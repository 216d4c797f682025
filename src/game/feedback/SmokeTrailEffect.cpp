/*
 * Links a vehicle's start-of-move event to a set of particle systems: the first frame subscribes
 * PlayTrail to it, each raise plays the trails, and destruction unsubscribes.
 */
#include "game/feedback/SmokeTrailEffect.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneNode.h"
#include "game/movement/MovableTile.h"

namespace Kestrel {

void SmokeTrailEffect::Describe(Engine::TypeDescription<SmokeTrailEffect>& type) {
    type.Field("_rotatingModel", &SmokeTrailEffect::_rotatingModel);
    type.Field("_movable", &SmokeTrailEffect::_movable);
    type.Field("_trails", &SmokeTrailEffect::_trails);
    type.Field("directionWheelsPair", &SmokeTrailEffect::directionWheelsPair);
}

// Call this before the first frame, since the subscription is made there, once, to the vehicle
// held at that moment.
void SmokeTrailEffect::SetMovable(MovableTile* movable) { _movable = movable; }

void SmokeTrailEffect::OnFirstFrame() {
    if (!_movable.IsAlive()) {
        Engine::Log::Error("{0}: the smoke trail has no vehicle", GetNode().GetPath());
        return;
    }
    _movable->onStartMoving.Subscribe(this, &SmokeTrailEffect::PlayTrail);
    _target = _movable->PivotRotation();
}

void SmokeTrailEffect::OnDestroyed() {
    if (_movable.IsAlive()) _movable->onStartMoving.Unsubscribe(this, &SmokeTrailEffect::PlayTrail);
}

void SmokeTrailEffect::PlayTrail(Engine::Vec3, MoveDirection, float, float, float) {
    // The loop runs over a copy, so replacing _trails during a Play cannot invalidate it.
    const std::vector<Engine::Handle<Engine::ParticleSystem>> trails = _trails;
    for (const auto& trail : trails)
        if (Engine::ParticleSystem* particle = trail.Get()) particle->Play();
}

}  // namespace Kestrel
