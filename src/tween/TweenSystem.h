#pragma once

// The tween library of one frame loop: it makes tweens, owns them while they
// live and advances them once per frame, at the loop's place for frame
// systems (after waiting routines, before delayed calls).
//
// Cost per frame: one pass over the live tweens; nothing is allocated for a
// running tween. Tweens made during the update begin at the next frame.

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "tween/OffsetPaths.h"
#include "tween/TweenHandle.h"
#include "tween/TweenSequence.h"
#include "tween/ValueTween.h"

namespace Kestrel::Engine {
class FrameLoop;
}

namespace Kestrel::Tween {

class TweenSystem {
public:
    explicit TweenSystem(Engine::FrameLoop& loop);
    ~TweenSystem();
    TweenSystem(const TweenSystem&) = delete;
    TweenSystem& operator=(const TweenSystem&) = delete;

    // The library of this loop, made on first use.
    static TweenSystem& Of(Engine::FrameLoop& loop);

    // A tween of a value from what the getter reads when the tween begins to
    // `end` (float, Vec2, Vec3, Quat, Rgba). When the getter and setter reach
    // into a node or component, SetTarget it so that the tween dies with it.
    template <class T>
    TweenHandle To(std::function<T()> getter, std::function<void(const T&)> setter, const T& end,
                   float duration) {
        return Add(std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), end, duration));
    }

    // Punches and shakes of a Vec3 (position, scale) or of a rotation, whose
    // strength is then Euler angles in degrees; they end at their start.
    TweenHandle Punch(std::function<Engine::Vec3()> getter, std::function<void(const Engine::Vec3&)> setter,
                      const Engine::Vec3& strength, float duration, const PunchSettings& settings = {});
    TweenHandle Punch(std::function<Engine::Quat()> getter, std::function<void(const Engine::Quat&)> setter,
                      const Engine::Vec3& strength, float duration, const PunchSettings& settings = {});
    TweenHandle Shake(std::function<Engine::Vec3()> getter, std::function<void(const Engine::Vec3&)> setter,
                      const Engine::Vec3& strength, float duration, const ShakeSettings& settings = {});
    TweenHandle Shake(std::function<Engine::Quat()> getter, std::function<void(const Engine::Quat&)> setter,
                      const Engine::Vec3& strength, float duration, const ShakeSettings& settings = {});

    TweenSequence Sequence();

    // Shakes draw from this source; seeding it makes them repeatable.
    void SeedRandom(std::uint32_t seed) { _random.seed(seed); }

    // One frame: game time by default, real time for tweens that ask for it.
    void Update();
    // Tweens the library still updates (not nested in a sequence).
    std::size_t LiveCount() const;
    void KillAll();

private:
    TweenHandle Add(std::shared_ptr<TweenCore> tween);

    Engine::FrameLoop& _loop;
    int _frameSystemId;
    std::vector<std::shared_ptr<TweenCore>> _tweens;  // creation order
    std::mt19937 _random{5489u};
};

}  // namespace Kestrel::Tween
