#pragma once

// One running camera shake: its parameters, its seed and its own clock. Its
// strength fades in, holds (sustained shakes only, until StartFadeOut) and
// fades out; the offsets follow smooth noise seeded by the seed.

#include <cstdint>

#include "engine/camera/ShakeParameters.h"
#include "engine/math/Vec3.h"

namespace Kestrel::Engine {

class ShakeInstance {
public:
    ShakeInstance(const ShakeParameters& parameters, int seed);

    void Advance(float dt);
    void StartFadeOut();
    bool IsFinished() const;
    // 0 to 1: how much of the strength is there now.
    float Envelope() const;
    Vec3 PositionOffset() const;
    // Euler degrees.
    Vec3 RotationOffset() const;
    const ShakeParameters& Parameters() const { return _parameters; }

private:
    Vec3 Noise(std::uint32_t channel) const;

    ShakeParameters _parameters;
    std::uint32_t _seed;
    float _time = 0;
    float _fadeOutStart = -1;  // when the fade-out began; -1 while it has not
};

}  // namespace Kestrel::Engine
