#pragma once

// A timeline of tweens, intervals and callbacks, played as one tween.

#include <memory>
#include <vector>

#include "tween/TweenCore.h"

namespace Kestrel::Tween {

// A timeline of tweens, intervals and callbacks, played as one tween. Entries
// are placed while the sequence is built, before it starts; the sequence
// owns them from then on and ends when its last entry ends.
//
// Moving forwards, entries are set in the order they were added, so a later
// entry wins on a value two entries share; moving backwards (yoyo, rewind)
// they are set in reverse, so the earliest start value is the one left.
class SequenceCore final : public TweenCore {
public:
    // Sequences run on linear time unless an easing is set.
    SequenceCore() { SetEase(Easing::Linear); }

    // Each answers false (and logs why) when the entry cannot be placed.
    bool Append(const std::shared_ptr<TweenCore>& tween);
    // At the time of the entry added last.
    bool Join(const std::shared_ptr<TweenCore>& tween);
    bool Insert(float time, const std::shared_ptr<TweenCore>& tween);
    bool AppendInterval(float seconds);
    bool PrependInterval(float seconds);
    bool AppendCallback(std::function<void()> callback);
    bool InsertCallback(float time, std::function<void()> callback);

    float Duration() const override { return _duration; }
    std::size_t EntryCount() const { return _entries.size(); }

    void Release() override;

protected:
    void Render(int loopIndex, float progress) override;
    void RenderRewind() override;
    void OnKilled() override;

private:
    struct Entry {
        float start = 0;
        float span = 0;
        std::shared_ptr<TweenCore> tween;  // null for a callback
        Callback callback;
    };

    bool CanChange(const char* operation) const;
    bool Place(float time, const std::shared_ptr<TweenCore>& tween, const char* operation);
    bool PlaceCallback(float time, std::function<void()> callback, const char* operation);
    // Sets the entries for a move from one sequence time to another; false
    // when a callback changed the sequence's course on the way.
    bool MoveEntries(float from, float to, bool includeFrom);

    std::vector<Entry> _entries;
    float _duration = 0;
    float _lastPlacedAt = 0;
    float _shownTime = 0;
    int _shownLoop = 0;
    bool _shown = false;  // false: the next move also fires callbacks at its start
};

}  // namespace Kestrel::Tween
