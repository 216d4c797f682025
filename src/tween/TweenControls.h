#pragma once

// What every handle to a tween offers: its state, play, pause, rewind, kill, loops, easing, callbacks.

#include <functional>
#include <memory>
#include <utility>

#include "engine/math/FloatCurve.h"
#include "engine/scene/Object.h"
#include "tween/Easing.h"
#include "tween/LoopMode.h"
#include "tween/TweenCore.h"

namespace Kestrel::Tween {

// What every handle to a tween offers: settings (chainable), control and
// state. A handle keeps its tween's record alive, so it stays safe to query
// after the tween completed or was killed; it then answers "not alive" and
// its controls do nothing. A default handle refers to no tween.
template <class Self>
class TweenControls {
public:
    bool IsValid() const { return _core != nullptr; }
    explicit operator bool() const { return IsValid(); }
    bool IsAlive() const { return _core && _core->IsAlive(); }
    bool IsPlaying() const { return _core && _core->IsPlaying(); }
    bool IsComplete() const { return _core && _core->IsComplete(); }
    bool HasStarted() const { return _core && _core->HasStarted(); }
    float Duration() const { return _core ? _core->Duration() : 0.0f; }
    double Elapsed() const { return _core ? _core->Elapsed() : 0.0; }

    Self& Play() { return Do([](TweenCore& c) { c.Play(); }); }
    Self& Pause() { return Do([](TweenCore& c) { c.Pause(); }); }
    Self& Rewind() { return Do([](TweenCore& c) { c.Rewind(); }); }
    Self& Restart() { return Do([](TweenCore& c) { c.Restart(); }); }
    Self& Complete() { return Do([](TweenCore& c) { c.Complete(); }); }
    Self& Kill() { return Do([](TweenCore& c) { c.Kill(); }); }

    Self& SetDelay(float seconds) { return Do([&](TweenCore& c) { c.SetDelay(seconds); }); }
    Self& SetLoops(int count, LoopMode mode = LoopMode::Restart) {
        return Do([&](TweenCore& c) { c.SetLoops(count, mode); });
    }
    Self& SetEase(Easing easing) { return Do([&](TweenCore& c) { c.SetEase(easing); }); }
    Self& SetEase(const Engine::FloatCurve& curve) { return Do([&](TweenCore& c) { c.SetEase(curve); }); }
    Self& SetAutoKill(bool autoKill) { return Do([&](TweenCore& c) { c.SetAutoKill(autoKill); }); }
    // Real time ignores the time scale; game time is the default.
    Self& SetRealTime(bool realTime) { return Do([&](TweenCore& c) { c.SetRealTime(realTime); }); }
    Self& SetTarget(const Engine::Object* target) { return Do([&](TweenCore& c) { c.SetTarget(target); }); }
    Self& SetRelative(bool relative = true) { return Do([&](TweenCore& c) { c.SetRelative(relative); }); }
    Self& SetSnapping(bool snapping = true) { return Do([&](TweenCore& c) { c.SetSnapping(snapping); }); }
    Self& OnStart(std::function<void()> f) { return Do([&](TweenCore& c) { c.SetOnStart(std::move(f)); }); }
    Self& OnUpdate(std::function<void()> f) { return Do([&](TweenCore& c) { c.SetOnUpdate(std::move(f)); }); }
    Self& OnComplete(std::function<void()> f) {
        return Do([&](TweenCore& c) { c.SetOnComplete(std::move(f)); });
    }

    // Forgets the tween (the tween itself goes on).
    void Reset() { _core.reset(); }

    template <class Other>
    bool operator==(const TweenControls<Other>& other) const {
        return _core == other.Core();
    }

    // For the library: the tween behind the handle.
    const std::shared_ptr<TweenCore>& Core() const { return _core; }

protected:
    TweenControls() = default;
    explicit TweenControls(std::shared_ptr<TweenCore> core) : _core(std::move(core)) {}

    template <class F>
    Self& Do(F&& action) {
        if (_core) action(*_core);
        return static_cast<Self&>(*this);
    }

    std::shared_ptr<TweenCore> _core;
};

}  // namespace Kestrel::Tween
