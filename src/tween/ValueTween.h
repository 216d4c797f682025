#pragma once

// A tween of one value reached through a getter and a setter.

#include <functional>
#include <utility>

#include "tween/TweenCore.h"
#include "tween/ValueTraits.h"

namespace Kestrel::Tween {

// A tween of one value reached through a getter and a setter. The start
// value is read when the tween begins (after its delay), so tweens queued in
// a sequence start where the previous ones left the value.
template <class T>
class ValueTween final : public TweenCore {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    ValueTween(Getter getter, Setter setter, const T& end, float duration)
        : _getter(std::move(getter)), _setter(std::move(setter)), _endSetting(end),
          _duration(duration > 0 ? duration : 0) {}

    float Duration() const override { return _duration; }
    void SetRelative(bool relative) override { _relative = relative; }
    void SetSnapping(bool snapping) override { _snapping = snapping; }

    void Release() override {
        _getter = nullptr;
        _setter = nullptr;
        TweenCore::Release();
    }

protected:
    void Startup() override {
        if (_getter) _start = _getter();
        _end = _relative ? Traits::Apply(_start, _endSetting) : _endSetting;
        Prepare(0);
    }

    void Render(int loopIndex, float progress) override {
        if (!_setter) return;
        const int cycle = GetLoopMode() == LoopMode::Incremental ? loopIndex : 0;
        if (cycle != _preparedCycle) Prepare(cycle);
        const float eased = EasedProgress(progress);
        // The ends are set exactly, not as the result of rounding arithmetic.
        T value = eased == 0 ? _from : (eased == 1 ? _to : _path.At(eased));
        if (_snapping) value = Rounded(value);
        _setter(value);
    }

private:
    using Traits = ValueTraits<T>;

    // Incremental loops move both ends on by one step per cycle.
    void Prepare(int cycle) {
        _from = _start;
        _to = _end;
        if (cycle > 0) {
            const T advance = Traits::Repeat(Traits::Step(_start, _end), cycle);
            _from = Traits::Apply(_start, advance);
            _to = Traits::Apply(_end, advance);
        }
        _path.Prepare(_from, _to);
        _preparedCycle = cycle;
    }

    Getter _getter;
    Setter _setter;
    T _endSetting;
    T _start{};
    T _end{};
    T _from{};
    T _to{};
    typename Traits::Path _path;
    int _preparedCycle = -1;
    float _duration;
    bool _relative = false;
    bool _snapping = false;
};

}  // namespace Kestrel::Tween
