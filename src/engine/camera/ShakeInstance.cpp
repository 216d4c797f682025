/*
 * Derives a shake's offsets from its own clock: Advance moves _time, and noise at that time is
 * scaled by influence, strength and envelope. A negative _fadeOutStart means the shake holds;
 * otherwise the envelope falls from that moment until IsFinished.
 */
#include "engine/camera/ShakeInstance.h"

#include <algorithm>

#include "engine/camera/SmoothNoise.h"

namespace Kestrel::Engine {

ShakeInstance::ShakeInstance(const ShakeParameters& parameters, int seed)
    : _parameters(parameters), _seed(static_cast<std::uint32_t>(seed)) {
    // A one-shot's end is fixed here: the default fades peak at 0.1 s and finish at 0.55 s.
    if (_parameters.kind == ShakeKind::OneShot) _fadeOutStart = std::max(_parameters.fadeIn, 0.0f);
}

void ShakeInstance::Advance(float dt) {
    if (dt > 0) _time += dt;
}

void ShakeInstance::StartFadeOut() {
    // Only the first call counts, and one made during the fade-in takes effect when that
    // completes.
    if (_fadeOutStart < 0) _fadeOutStart = std::max(_time, std::max(_parameters.fadeIn, 0.0f));
}

bool ShakeInstance::IsFinished() const {
    return _fadeOutStart >= 0 && _time >= _fadeOutStart + std::max(_parameters.fadeOut, 0.0f);
}

float ShakeInstance::Envelope() const {
    float in = _parameters.fadeIn > 0 ? std::min(_time / _parameters.fadeIn, 1.0f) : 1.0f;
    if (_fadeOutStart < 0 || _time < _fadeOutStart) return in;
    if (_parameters.fadeOut <= 0) return 0;
    return in * std::clamp(1 - (_time - _fadeOutStart) / _parameters.fadeOut, 0.0f, 1.0f);
}

Vec3 ShakeInstance::Noise(std::uint32_t channel) const {
    const float x = _time * _parameters.roughness;
    // Each seed takes six noise channels, three per offset: seed 2 uses 12 to 17.
    const std::uint32_t base = _seed * 6 + channel * 3;
    // Offsets of a quarter cycle keep the axes from passing 0 together.
    return {SmoothNoise::At(base, x + 0.25f), SmoothNoise::At(base + 1, x + 0.5f), SmoothNoise::At(base + 2, x + 0.75f)};
}

Vec3 ShakeInstance::PositionOffset() const {
    return Vec3::Scale(Noise(0), _parameters.positionInfluence) * (_parameters.strength * Envelope());
}

Vec3 ShakeInstance::RotationOffset() const {
    return Vec3::Scale(Noise(1), _parameters.rotationInfluence) * (_parameters.strength * Envelope());
}

}  // namespace Kestrel::Engine
