#pragma once

// A keyframed curve as an editor authors it: keys of time, value and in and
// out tangents (slopes in value per unit of time). Between two keys the curve
// is the cubic Hermite spline through them; before the first key and after
// the last it holds the end value. Used for speed profiles, custom easing and
// other tuning shapes set in scene data.

#include <vector>

namespace Kestrel::Engine {

class FloatCurve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float inTangent = 0;
        float outTangent = 0;

        friend bool operator==(const Key&, const Key&) = default;
    };

    FloatCurve() = default;
    // Keys in any order; they are kept sorted by time.
    explicit FloatCurve(std::vector<Key> keys);

    // The straight line from (timeStart, valueStart) to (timeEnd, valueEnd).
    static FloatCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // The straight line from (0, 0) to (1, 1): easing that changes nothing.
    static FloatCurve LinearZeroToOne() { return Linear(0, 0, 1, 1); }

    // Value at time; 0 for a curve without keys.
    float Evaluate(float time) const;

    const std::vector<Key>& Keys() const { return _keys; }
    void SetKeys(std::vector<Key> keys);
    // Inserts after any key with the same time; answers the new key's index.
    int AddKey(const Key& key);
    bool Empty() const { return _keys.empty(); }
    int KeyCount() const { return static_cast<int>(_keys.size()); }

    friend bool operator==(const FloatCurve&, const FloatCurve&) = default;

private:
    static float Interpolate(const Key& from, const Key& to, float time);

    std::vector<Key> _keys;  // sorted by time
};

}  // namespace Kestrel::Engine
