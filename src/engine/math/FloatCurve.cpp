/*
 * Keeps keys sorted by time and evaluates the curve by finding the two keys around a time and
 * blending them. The binary searches in AddKey and Evaluate depend on that order.
 */
#include "engine/math/FloatCurve.h"

#include <algorithm>
#include <cmath>

namespace Kestrel::Engine {

FloatCurve::FloatCurve(std::vector<Key> keys) { SetKeys(std::move(keys)); }

FloatCurve FloatCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    const float span = timeEnd - timeStart;
    // Keys at the same time get slope 0, avoiding a division by zero.
    const float slope = span != 0 ? (valueEnd - valueStart) / span : 0.0f;
    return FloatCurve({{timeStart, valueStart, slope, slope}, {timeEnd, valueEnd, slope, slope}});
}

void FloatCurve::SetKeys(std::vector<Key> keys) {
    // Stable, so keys sharing a time keep their given order.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Key& a, const Key& b) { return a.time < b.time; });
    _keys = std::move(keys);
}

int FloatCurve::AddKey(const Key& key) {
    const auto at = std::upper_bound(_keys.begin(), _keys.end(), key.time,
                                     [](float time, const Key& k) { return time < k.time; });
    const auto inserted = _keys.insert(at, key);
    return static_cast<int>(inserted - _keys.begin());
}

float FloatCurve::Evaluate(float time) const {
    if (_keys.empty()) return 0;
    // NaN fails both range tests below, and the search would then answer end().
    if (std::isnan(time)) return _keys.front().value;
    if (time <= _keys.front().time) return _keys.front().value;
    // Past these two tests, next has a key before it and is never end().
    if (time >= _keys.back().time) return _keys.back().value;
    // First key strictly after time; the one before it starts the segment.
    const auto next = std::upper_bound(_keys.begin(), _keys.end(), time,
                                       [](float t, const Key& k) { return t < k.time; });
    return Interpolate(*(next - 1), *next, time);
}

float FloatCurve::Interpolate(const Key& from, const Key& to, float time) {
    const float span = to.time - from.time;
    if (span <= 0) return to.value;
    // An infinite tangent is an editor's "constant" key: the value steps.
    if (!std::isfinite(from.outTangent) || !std::isfinite(to.inTangent)) return from.value;
    const float t = (time - from.time) / span;
    const float t2 = t * t;
    const float t3 = t2 * t;
    const float h00 = 2 * t3 - 3 * t2 + 1;
    const float h10 = t3 - 2 * t2 + t;
    const float h01 = -2 * t3 + 3 * t2;
    const float h11 = t3 - t2;
    // Tangents are per unit of time, so span rescales them to t. Linear(0, 0, 2, 4) at 0.5 has t =
    // 0.25 and gives 0 + 0.5625 + 0.625 - 0.1875 = 1.
    return h00 * from.value + h10 * span * from.outTangent + h01 * to.value +
           h11 * span * to.inTangent;
}

}  // namespace Kestrel::Engine
