/*
 * Turns a controller's push and shake events into particle playback, using a table built from the
 * authored rows. Controller and rows must be set before the first frame, when the table and the
 * subscriptions are made.
 */
#include "game/feedback/HitEffect.h"

#include "game/feedback/MovableTweenController.h"

namespace Kestrel {

void HitEffect::Describe(Engine::TypeDescription<HitEffect>& type) {
    type.Field("_controller", &HitEffect::_controller);
    type.Field("_hitEffects", &HitEffect::_hitEffects);
}

void HitEffect::SetController(MovableTweenController* controller) { _controller = controller; }

void HitEffect::OnFirstFrame() {
    // try_emplace does not overwrite, so a second row for Up is ignored.
    for (const SideParticlePair& row : _hitEffects) _pairsDic.try_emplace(row.MoveDirection, row.Particle);
    if (!_controller.IsAlive()) return;
    _controller->onShake.Subscribe(this, &HitEffect::HandleShake);
    _controller->onPush.Subscribe(this, &HitEffect::HandlePush);
}

void HitEffect::OnDestroyed() {
    if (!_controller.IsAlive()) return;
    _controller->onShake.Unsubscribe(this, &HitEffect::HandleShake);
    _controller->onPush.Unsubscribe(this, &HitEffect::HandlePush);
}

void HitEffect::HandlePush(MoveDirection side) { PlaySide(side); }
void HitEffect::HandleShake(MoveDirection side) { PlaySide(side); }

void HitEffect::PlaySide(MoveDirection side) {
    auto found = _pairsDic.find(side);
    // A side without a row clears the handle, so LastParticle stops reporting the particles of an
    // earlier hit.
    _particle = found == _pairsDic.end() ? Engine::Handle<Engine::ParticleSystem>() : found->second;
    if (Engine::ParticleSystem* particle = _particle.Get()) particle->Play();
}

}  // namespace Kestrel
