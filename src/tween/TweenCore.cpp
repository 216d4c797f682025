/*
 * Keeps a tween's clock and state and turns its position into a loop index and a progress for
 * Render. A free tween is advanced by Update and a nested one by DriveFromParent; both wait out
 * the delay, call BeginRun once per run and go on to MoveTo, which renders, raises the update
 * callback and finishes at the end. Rewind, Complete and MarkKilled raise _stamp, so code that has
 * just raised a callback can tell that its course was changed and must stop.
 */
#include "tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Kestrel::Tween {

void TweenCore::SetLoops(int count, LoopMode mode) {
    _loops = count < 0 ? -1 : std::max(count, 1);
    _loopMode = mode;
}

void TweenCore::SetEase(Easing easing) {
    _easing = easing;
    // EasedProgress prefers the curve, so it has to go for the named easing to take effect.
    _easingCurve.reset();
}

void TweenCore::SetEase(const Engine::FloatCurve& curve) {
    // A curve without keys (an unset field) would hold the value at its start
    // for ever; it eases linearly instead.
    if (curve.Empty()) {
        SetEase(Easing::Linear);
        return;
    }
    _easingCurve = curve;
}

double TweenCore::TotalDuration() const {
    if (_loops < 0) return std::numeric_limits<double>::infinity();
    return static_cast<double>(Duration()) * _loops;
}

float TweenCore::EasedProgress(float progress) const {
    if (_easingCurve) {
        // A curve keyed on exact 0 and 1 keeps the ends exact.
        return _easingCurve->Evaluate(progress);
    }
    return Ease(_easing, progress);
}

// --- control ---

void TweenCore::Play() {
    if (_killed || _parent || _complete) return;
    _playing = true;
}

void TweenCore::Pause() {
    if (_killed || _parent) return;
    _playing = false;
}

void TweenCore::Rewind() {
    if (_killed || _parent) return;
    if (TargetGone()) {
        MarkKilled();
        return;
    }
    ++_stamp;
    _playing = false;
    _complete = false;
    _running = false;
    _elapsedDelay = 0;
    _position = 0;
    // _initialized stays set, so a later run does not repeat Startup, though it raises _onStart
    // again.
    if (_initialized) RenderRewind();
}

void TweenCore::Restart() {
    if (_killed || _parent) return;
    Rewind();
    Play();
}

void TweenCore::Complete() {
    // _completing: an update callback raised on the way asks again.
    if (_killed || _parent || _complete || _completing || _loops < 0) return;
    if (TargetGone()) {
        MarkKilled();
        return;
    }
    // Stops a MoveTo still on the stack after its callback returns, so completing from an update
    // callback does not finish the tween twice.
    ++_stamp;
    if (!_running) {
        _elapsedDelay = _delay;
        if (!BeginRun()) return;
    }
    _completing = true;
    MoveTo(TotalDuration());
    _completing = false;
}

void TweenCore::Kill() {
    if (_parent) return;
    MarkKilled();
}

void TweenCore::MarkKilled() {
    if (_killed) return;
    ++_stamp;
    _killed = true;
    _playing = false;
    OnKilled();
}

void TweenCore::Release() {
    _onStart.reset();
    _onUpdate.reset();
    _onComplete.reset();
    _easingCurve.reset();
}

// --- running ---

void TweenCore::Update(float deltaTime) {
    if (_killed || _parent || !_playing || _complete) return;
    if (TargetGone()) {
        MarkKilled();
        return;
    }
    if (!_running) {
        _elapsedDelay += deltaTime;
        if (_elapsedDelay < _delay) return;
        // The time left over from the delay goes into the run: with a delay of 0.5, 0.4 already
        // waited and a step of 0.2, the tween starts 0.1 in.
        deltaTime = _elapsedDelay - _delay;
        _elapsedDelay = _delay;
        if (!BeginRun()) return;
    }
    MoveTo(_position + deltaTime);
}

void TweenCore::DriveFromParent(double time) {
    if (_killed) return;
    if (TargetGone()) {
        MarkKilled();
        return;
    }
    const double active = time - _delay;
    if (active < 0) {
        // Moved back before this entry began: show its start.
        if (_running) {
            _running = false;
            _complete = false;
            _position = 0;
            RenderRewind();
        }
        return;
    }
    if (!_running && !BeginRun()) return;
    const double total = TotalDuration();
    const double position = std::min(active, total);
    if (_complete && position >= total) return;  // its end is already shown
    _complete = false;
    MoveTo(position);
}

bool TweenCore::BeginRun() {
    // Set before the callback, so a Complete called from _onStart does not begin the run again.
    _running = true;
    if (!_initialized) {
        _initialized = true;
        Startup();
    }
    const auto stamp = _stamp;
    Raise(_onStart);
    return _stamp == stamp;
}

void TweenCore::MoveTo(double position) {
    const float duration = Duration();
    const double total = _loops < 0 ? std::numeric_limits<double>::infinity()
                                     : static_cast<double>(duration) * _loops;
    // A finite tween of duration 0 ends on its first move; an endless one never ends and shows
    // progress 1.
    const bool reachedEnd = position >= total;
    _position = reachedEnd ? total : position;
    const auto stamp = _stamp;
    RenderPosition(duration, reachedEnd);
    if (_stamp != stamp) return;
    Raise(_onUpdate);
    if (_stamp != stamp) return;
    if (reachedEnd) Finish();
}

void TweenCore::RenderPosition(float duration, bool atEnd) {
    int loop = 0;
    float progress = 1;
    if (duration > 0 && !atEnd) {
        // With duration 2 and several loops, position 2.5 is loop 1 at progress 0.25, which yoyo
        // turns into 0.75.
        const double loops = _loops == 1 ? 0.0 : std::floor(_position / duration);
        // Endless loops of a tiny duration can count past int; keep the parity.
        constexpr double kMostLoops = 1 << 30;
        loop = static_cast<int>(loops < kMostLoops ? loops : kMostLoops + std::fmod(loops, 2.0));
        progress = std::clamp(static_cast<float>((_position - loops * duration) / duration), 0.0f, 1.0f);
    } else if (_loops > 0) {
        // Dividing here would give the start of a loop that does not exist. Two loops end as loop
        // 1 at progress 1, which yoyo turns into 0, the start value.
        loop = _loops - 1;  // the end of the last loop
    }
    if (_loopMode == LoopMode::Yoyo && loop % 2 == 1) progress = 1 - progress;
    Render(loop, progress);
}

void TweenCore::Finish() {
    _complete = true;
    const auto stamp = _stamp;
    Raise(_onComplete);
    if (_stamp != stamp) return;
    // A nested tween stays alive after its end, since its sequence may move back through it. A
    // Restart from _onComplete has changed the stamp and never gets here.
    if (_autoKill && !_parent) MarkKilled();
}

}  // namespace Kestrel::Tween
