#pragma once

// TweenSequence: a handle to a sequence of tweens.

#include <functional>
#include <memory>

#include "tween/SequenceCore.h"
#include "tween/TweenControls.h"
#include "tween/TweenHandle.h"

namespace Kestrel::Tween {

// A handle to a sequence. Entries are added before the sequence starts (in
// the frame it is made); an entry that cannot be placed is logged and left
// out. A sequence handle converts to a plain TweenHandle.
class TweenSequence : public TweenControls<TweenSequence> {
public:
    TweenSequence() = default;
    TweenSequence(std::nullptr_t) {}
    explicit TweenSequence(std::shared_ptr<SequenceCore> core) : TweenControls(std::move(core)) {}

    TweenSequence& Append(const TweenHandle& tween) { return Build([&](SequenceCore& s) { s.Append(tween.Core()); }); }
    // Starts together with the entry added last.
    TweenSequence& Join(const TweenHandle& tween) { return Build([&](SequenceCore& s) { s.Join(tween.Core()); }); }
    TweenSequence& Insert(float time, const TweenHandle& tween) {
        return Build([&](SequenceCore& s) { s.Insert(time, tween.Core()); });
    }
    TweenSequence& Append(const TweenSequence& sequence) { return Append(TweenHandle(sequence.Core())); }
    TweenSequence& Join(const TweenSequence& sequence) { return Join(TweenHandle(sequence.Core())); }
    TweenSequence& AppendInterval(float seconds) {
        return Build([&](SequenceCore& s) { s.AppendInterval(seconds); });
    }
    TweenSequence& PrependInterval(float seconds) {
        return Build([&](SequenceCore& s) { s.PrependInterval(seconds); });
    }
    TweenSequence& AppendCallback(std::function<void()> callback) {
        return Build([&](SequenceCore& s) { s.AppendCallback(std::move(callback)); });
    }
    TweenSequence& InsertCallback(float time, std::function<void()> callback) {
        return Build([&](SequenceCore& s) { s.InsertCallback(time, std::move(callback)); });
    }

    operator TweenHandle() const { return TweenHandle(_core); }

private:
    template <class F>
    TweenSequence& Build(F&& action) {
        if (_core) action(static_cast<SequenceCore&>(*_core));
        return *this;
    }
};

}  // namespace Kestrel::Tween
