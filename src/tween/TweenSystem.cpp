/*
 * Makes tweens, keeps them in one list and advances that list once per frame from a callback
 * registered with the frame loop. Each factory builds a core, and the list and the returned handle
 * share it. Killing only marks a tween; the sweep at the end of Update is what takes it out of the
 * list.
 */
#include "tween/TweenSystem.h"

#include <algorithm>

#include "engine/runtime/FrameLoop.h"
#include "tween/OffsetPathTween.h"
#include "tween/SequenceCore.h"

namespace Kestrel::Tween {

TweenSystem::TweenSystem(Engine::FrameLoop& loop)
    : _loop(loop), _frameSystemId(loop.AddFrameSystem([this] { Update(); })) {}

// The frame callback captures this, so it is removed before anything else is torn down. Handles
// elsewhere may keep cores alive beyond the list, hence the cores are marked dead and then
// stripped of their callbacks.
TweenSystem::~TweenSystem() {
    _loop.RemoveFrameSystem(_frameSystemId);
    KillAll();
    for (auto& tween : _tweens) tween->Release();
}

TweenSystem& TweenSystem::Of(Engine::FrameLoop& loop) { return loop.Service<TweenSystem>(); }

// The list holds its own reference, so a tween keeps running when the caller drops the returned
// handle.
TweenHandle TweenSystem::Add(std::shared_ptr<TweenCore> tween) {
    _tweens.push_back(tween);
    return TweenHandle(std::move(tween));
}

TweenHandle TweenSystem::Punch(std::function<Engine::Vec3()> getter,
                               std::function<void(const Engine::Vec3&)> setter, const Engine::Vec3& strength,
                               float duration, const PunchSettings& settings) {
    return Add(std::make_shared<OffsetPathTween<Engine::Vec3>>(
        std::move(getter), std::move(setter), OffsetPaths::Punch(strength, settings), duration,
        settings.snapping));
}

TweenHandle TweenSystem::Punch(std::function<Engine::Quat()> getter,
                               std::function<void(const Engine::Quat&)> setter, const Engine::Vec3& strength,
                               float duration, const PunchSettings& settings) {
    // Snapping is fixed to false for rotations, whatever the settings say.
    return Add(std::make_shared<OffsetPathTween<Engine::Quat>>(
        std::move(getter), std::move(setter), OffsetPaths::Punch(strength, settings), duration, false));
}

TweenHandle TweenSystem::Shake(std::function<Engine::Vec3()> getter,
                               std::function<void(const Engine::Vec3&)> setter, const Engine::Vec3& strength,
                               float duration, const ShakeSettings& settings) {
    return Add(std::make_shared<OffsetPathTween<Engine::Vec3>>(
        std::move(getter), std::move(setter), OffsetPaths::Shake(strength, settings, _random), duration,
        settings.snapping));
}

TweenHandle TweenSystem::Shake(std::function<Engine::Quat()> getter,
                               std::function<void(const Engine::Quat&)> setter, const Engine::Vec3& strength,
                               float duration, const ShakeSettings& settings) {
    return Add(std::make_shared<OffsetPathTween<Engine::Quat>>(
        std::move(getter), std::move(setter), OffsetPaths::Shake(strength, settings, _random), duration,
        false));
}

// Pushes the core itself instead of calling Add, which would return a plain TweenHandle without
// the sequence-building calls.
TweenSequence TweenSystem::Sequence() {
    auto sequence = std::make_shared<SequenceCore>();
    _tweens.push_back(sequence);
    return TweenSequence(std::move(sequence));
}

void TweenSystem::Update() {
    const float gameDelta = _loop.Time().DeltaTime();
    const float realDelta = _loop.Time().UnscaledDeltaTime();
    // By index: callbacks may add tweens, which wait for the next frame.
    const std::size_t count = _tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The reference is to the core, not to the vector's slot, so it stays valid when a
        // callback adds a tween and the vector reallocates.
        TweenCore& tween = *_tweens[i];
        tween.Update(tween.UsesRealTime() ? realDelta : gameDelta);
    }
    // Nested tweens now belong to their sequence; dead ones are let go. No
    // callback of theirs runs here, so their captures can be dropped.
    std::erase_if(_tweens, [](const std::shared_ptr<TweenCore>& tween) {
        // Tested before IsAlive so that a nested tween leaves the list without Release: its
        // sequence may still need its callbacks.
        if (tween->IsNested()) return true;
        if (tween->IsAlive()) return false;
        tween->Release();
        return true;
    });
}

// The list can hold dead or nested tweens until the next sweep, so its size would be too high. A
// sequence with two tweens nested in it counts as 1, though the list may still have 3.
std::size_t TweenSystem::LiveCount() const {
    return static_cast<std::size_t>(std::count_if(_tweens.begin(), _tweens.end(), [](const auto& tween) {
        return tween->IsAlive() && !tween->IsNested();
    }));
}

// Leaves the list's size alone, so calling it from a callback does not disturb the loop in Update.
// Nested tweens are left to their sequence.
void TweenSystem::KillAll() {
    for (auto& tween : _tweens)
        if (!tween->IsNested()) tween->MarkKilled();
}

}  // namespace Kestrel::Tween
