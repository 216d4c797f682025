/*
 * Lays tweens and callbacks out on one timeline and plays them by moving a shown time along it.
 * Building goes through CanChange, which refuses once the sequence has started or been killed.
 * Render turns progress into a sequence time, and MoveEntries drives the entries touched between
 * the last shown time and the new one. User callbacks run in the middle of this and may rewind,
 * complete or kill the sequence, so the stamp is compared afterwards and a change abandons the
 * rest of the move.
 */
#include "tween/SequenceCore.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Kestrel::Tween {

bool SequenceCore::CanChange(const char* operation) const {
    if (!IsAlive()) {
        Engine::Log::Warning("Tween sequence: {0} on a killed sequence is ignored", operation);
        return false;
    }
    if (HasStarted()) {
        Engine::Log::Warning("Tween sequence: {0} after the sequence started is ignored", operation);
        return false;
    }
    return true;
}

bool SequenceCore::Place(float time, const std::shared_ptr<TweenCore>& tween, const char* operation) {
    if (!CanChange(operation)) return false;
    if (!tween || tween.get() == this || !tween->IsAlive() || tween->IsNested() || tween->HasStarted()) {
        Engine::Log::Warning(
            "Tween sequence: {0} needs a live tween that has not started and is in no sequence",
            operation);
        return false;
    }
    // An endless entry would never let the sequence end.
    if (tween->Loops() < 0) tween->SetLoops(1, tween->GetLoopMode());
    tween->AttachTo(*this);
    time = std::max(time, 0.0f);
    // The delay counts once and all loops are included, which is why the loop count must be finite
    // by now. A delay of 0.5 and two loops of 1 second span 2.5, so placed at 1 the entry
    // stretches the sequence to at least 3.5.
    const float span = tween->Delay() + static_cast<float>(tween->TotalDuration());
    _entries.push_back({time, span, tween, nullptr});
    _duration = std::max(_duration, time + span);
    _lastPlacedAt = time;
    return true;
}

bool SequenceCore::PlaceCallback(float time, std::function<void()> callback, const char* operation) {
    if (!CanChange(operation)) return false;
    time = std::max(time, 0.0f);
    _entries.push_back({time, 0, nullptr, MakeCallback(std::move(callback))});
    _duration = std::max(_duration, time);
    _lastPlacedAt = time;
    return true;
}

bool SequenceCore::Append(const std::shared_ptr<TweenCore>& tween) { return Place(_duration, tween, "Append"); }

bool SequenceCore::Join(const std::shared_ptr<TweenCore>& tween) { return Place(_lastPlacedAt, tween, "Join"); }

bool SequenceCore::Insert(float time, const std::shared_ptr<TweenCore>& tween) {
    return Place(time, tween, "Insert");
}

bool SequenceCore::AppendCallback(std::function<void()> callback) {
    return PlaceCallback(_duration, std::move(callback), "AppendCallback");
}

bool SequenceCore::InsertCallback(float time, std::function<void()> callback) {
    return PlaceCallback(time, std::move(callback), "InsertCallback");
}

bool SequenceCore::AppendInterval(float seconds) {
    if (!CanChange("AppendInterval")) return false;
    // Taken before the duration grows, so a Join after this starts together with the interval.
    _lastPlacedAt = _duration;
    _duration += std::max(seconds, 0.0f);
    return true;
}

bool SequenceCore::PrependInterval(float seconds) {
    if (!CanChange("PrependInterval")) return false;
    seconds = std::max(seconds, 0.0f);
    for (Entry& entry : _entries) entry.start += seconds;
    _duration += seconds;
    _lastPlacedAt += seconds;
    return true;
}

void SequenceCore::Render(int loopIndex, float progress) {
    // An easing that overshoots is held to the ends of the timeline.
    const float to = std::clamp(EasedProgress(progress), 0.0f, 1.0f) * _duration;
    const auto stamp = Stamp();
    if (!_shown) {
        if (!MoveEntries(0, to, true)) return;
    } else if (loopIndex == _shownLoop) {
        if (!MoveEntries(_shownTime, to, false)) return;
    } else {
        // Finish the cycle that was showing, then enter the new one.
        const bool yoyo = GetLoopMode() == LoopMode::Yoyo;
        // Odd yoyo cycles play backwards and so finish at 0.
        const float cycleEnd = yoyo && _shownLoop % 2 == 1 ? 0.0f : _duration;
        if (!MoveEntries(_shownTime, cycleEnd, false)) return;
        if (yoyo) {
            if (!MoveEntries(cycleEnd, to, false)) return;
        } else {
            // Going back to 0 returns the entries to their starts in reverse order without firing
            // callbacks; the move after it fires those at 0 again. With _duration 2, a step from
            // 1.8 to 0.2 of the next cycle moves 1.8 to 2, 2 to 0, then 0 to 0.2.
            if (!MoveEntries(_duration, 0, false)) return;
            if (!MoveEntries(0, to, true)) return;
        }
    }
    if (Stamp() != stamp) return;
    _shown = true;
    _shownLoop = loopIndex;
    _shownTime = to;
}

void SequenceCore::RenderRewind() {
    if (_shown) MoveEntries(_shownTime, 0, false);
    _shown = false;
    _shownLoop = 0;
    _shownTime = 0;
}

bool SequenceCore::MoveEntries(float from, float to, bool includeFrom) {
    const auto stamp = Stamp();
    if (to >= from) {
        for (const Entry& entry : _entries) {
            if (entry.callback) {
                // The range excludes from and includes to, so a callback at 1 fires on the move
                // from 0.5 to 1 and not again on 1 to 1.5.
                const bool reached = entry.start > from || (includeFrom && entry.start == from);
                if (reached && entry.start <= to) {
                    Raise(entry.callback);
                    if (Stamp() != stamp) return false;
                }
                continue;
            }
            // An entry that a long step jumps over entirely is still driven, so it shows its end
            // value.
            if (entry.start > to || entry.start + entry.span < from) continue;
            entry.tween->DriveFromParent(static_cast<double>(to) - entry.start);
            if (Stamp() != stamp) return false;
        }
        return true;
    }
    for (auto it = _entries.rbegin(); it != _entries.rend(); ++it) {
        // Callbacks do not fire backwards. The time passed below is negative when the move goes
        // past an entry's start, and the entry then shows that start.
        if (it->callback || it->start > from || it->start + it->span < to) continue;
        it->tween->DriveFromParent(static_cast<double>(to) - it->start);
        if (Stamp() != stamp) return false;
    }
    return true;
}

void SequenceCore::OnKilled() {
    // MarkKilled is used because Kill ignores a tween that has a parent.
    for (Entry& entry : _entries)
        if (entry.tween) entry.tween->MarkKilled();
}

void SequenceCore::Release() {
    for (Entry& entry : _entries)
        if (entry.tween) entry.tween->Release();
    _entries.clear();
    TweenCore::Release();
}

}  // namespace Kestrel::Tween
