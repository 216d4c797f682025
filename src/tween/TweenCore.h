#pragma once

// The state machine every tween and sequence shares: delay, loops, play and
// pause, rewind, completion, death and the callbacks raised on the way.
//
// Time is measured as a position along all loops (delay excluded). Concrete
// tweens only turn "loop k, progress p in [0, 1]" into values (Render). A
// callback may start, rewind, complete or kill any tween, this one included:
// every change of course bumps a stamp, and code that raised a callback stops
// as soon as it sees the stamp moved.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "engine/math/FloatCurve.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "tween/Easing.h"
#include "tween/LoopMode.h"

namespace Kestrel::Tween {

class TweenCore {
public:
    // Shared so that replacing or dropping a callback while it runs is safe.
    using Callback = std::shared_ptr<const std::function<void()>>;

    virtual ~TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    // --- settings ---
    void SetDelay(float seconds) { _delay = seconds > 0 ? seconds : 0; }
    // count -1 loops forever; 0 counts as 1.
    void SetLoops(int count, LoopMode mode);
    void SetEase(Easing easing);
    // Progress 0..1 mapped by the curve; a curve without keys eases linearly.
    void SetEase(const Engine::FloatCurve& curve);
    void SetAutoKill(bool autoKill) { _autoKill = autoKill; }
    void SetRealTime(bool realTime) { _realTime = realTime; }
    // The object whose destruction ends this tween without touching it.
    void SetTarget(const Engine::Object* target) { _target = target; }
    void SetOnStart(std::function<void()> f) { _onStart = MakeCallback(std::move(f)); }
    void SetOnUpdate(std::function<void()> f) { _onUpdate = MakeCallback(std::move(f)); }
    void SetOnComplete(std::function<void()> f) { _onComplete = MakeCallback(std::move(f)); }
    // Value tweens only: the end value is an offset from the start value.
    virtual void SetRelative(bool) {}
    // Value tweens only: values are rounded to whole numbers.
    virtual void SetSnapping(bool) {}

    float Delay() const { return _delay; }
    int Loops() const { return _loops; }
    LoopMode GetLoopMode() const { return _loopMode; }
    bool UsesRealTime() const { return _realTime; }
    // One loop, delay excluded.
    virtual float Duration() const = 0;
    // All loops; infinite for endless loops.
    double TotalDuration() const;
    // Position along all loops, delay excluded.
    double Elapsed() const { return _position; }

    // --- state ---
    bool IsAlive() const { return !_killed; }
    bool IsPlaying() const { return !_killed && _playing && !_complete; }
    // True once the tween has reached its end, also after it was then killed.
    bool IsComplete() const { return _complete; }
    bool IsNested() const { return _parent != nullptr; }
    // Whether its delay is over and it began (start values taken).
    bool HasStarted() const { return _initialized; }

    // --- control; a nested tween is controlled by its sequence only ---
    void Play();
    void Pause();
    // Back to the start values and before the delay, paused; raises nothing.
    void Rewind();
    void Restart();
    // Jumps to the end and raises completion; endless loops ignore it.
    void Complete();
    void Kill();

    // --- the library's side ---
    void Update(float deltaTime);
    // A sequence sets its entry to `time` seconds after the entry's start
    // (the entry's delay included).
    void DriveFromParent(double time);
    void AttachTo(TweenCore& parent) { _parent = &parent; }
    // Death without any callback (target gone, parent killed, library gone).
    void MarkKilled();
    // Drops callbacks and whatever they captured; only once no callback of
    // this tween can still be running.
    virtual void Release();

protected:
    TweenCore() = default;

    // Reads start values; called once, when the tween first begins.
    virtual void Startup() {}
    // Shows loop `loopIndex` at progress 0..1, already mirrored for yoyo.
    virtual void Render(int loopIndex, float progress) = 0;
    // Shows the start after a rewind.
    virtual void RenderRewind() { Render(0, 0.0f); }
    virtual void OnKilled() {}

    float EasedProgress(float progress) const;
    // Stamp of the last change of course; see the header comment.
    std::uint64_t Stamp() const { return _stamp; }
    static void Raise(const Callback& callback) {
        if (callback) {
            const Callback keep = callback;
            (*keep)();
        }
    }
    static Callback MakeCallback(std::function<void()> f) {
        return f ? std::make_shared<const std::function<void()>>(std::move(f)) : nullptr;
    }

private:
    bool TargetGone() const { return _target.Raw() != nullptr && !_target.IsAlive(); }
    bool BeginRun();
    void MoveTo(double position);
    void RenderPosition(float duration, bool atEnd);
    void Finish();

    // settings
    float _delay = 0;
    int _loops = 1;
    LoopMode _loopMode = LoopMode::Restart;
    Easing _easing = Easing::Unset;
    std::optional<Engine::FloatCurve> _easingCurve;
    bool _autoKill = true;
    bool _realTime = false;
    Engine::Handle<const Engine::Object> _target;
    Callback _onStart;
    Callback _onUpdate;
    Callback _onComplete;

    // state
    TweenCore* _parent = nullptr;
    double _position = 0;
    float _elapsedDelay = 0;
    std::uint64_t _stamp = 0;
    bool _playing = true;
    bool _running = false;      // delay over, onStart raised for this run
    bool _initialized = false;  // start values taken
    bool _complete = false;
    bool _completing = false;
    bool _killed = false;
};

}  // namespace Kestrel::Tween
