#pragma once

// A tween that carries a value through a path of offsets from its start (punches, shakes).

#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "tween/TweenCore.h"

namespace Kestrel::Tween {

// A tween that carries a value through a path of offsets from its start and
// back: the start, each waypoint in turn, the start again, with equal time
// for every leg. Punches and shakes are such paths. A position or scale adds
// the offset; a rotation turns by it as Euler angles in its own frame. The
// tween ends exactly at its start.
template <class T>
class OffsetPathTween final : public TweenCore {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    OffsetPathTween(Getter getter, Setter setter, std::vector<Engine::Vec3> waypoints, float duration,
                    bool snapping)
        : _getter(std::move(getter)), _setter(std::move(setter)), _waypoints(std::move(waypoints)),
          _duration(duration > 0 ? duration : 0), _snapping(snapping) {}

    float Duration() const override { return _duration; }
    void SetSnapping(bool snapping) override { _snapping = snapping; }

    void Release() override {
        _getter = nullptr;
        _setter = nullptr;
        TweenCore::Release();
    }

protected:
    void Startup() override {
        if (_getter) _start = _getter();
    }

    void Render(int, float progress) override {
        if (!_setter) return;
        _setter(Offset(OffsetAt(EasedProgress(progress))));
    }

private:
    Engine::Vec3 OffsetAt(float t) const {
        const int legs = static_cast<int>(_waypoints.size()) + 1;
        if (!(t > 0) || t >= 1) return {};
        const float along = t * static_cast<float>(legs);
        const int leg = static_cast<int>(along);
        const float within = along - static_cast<float>(leg);
        const Engine::Vec3 from = leg == 0 ? Engine::Vec3{} : _waypoints[leg - 1];
        const Engine::Vec3 to = leg + 1 < legs ? _waypoints[leg] : Engine::Vec3{};
        return from + (to - from) * within;
    }

    T Offset(const Engine::Vec3& offset) const;

    Getter _getter;
    Setter _setter;
    std::vector<Engine::Vec3> _waypoints;
    T _start{};
    float _duration;
    bool _snapping;
};

template <>
inline Engine::Vec3 OffsetPathTween<Engine::Vec3>::Offset(const Engine::Vec3& offset) const {
    if (offset == Engine::Vec3{}) return _start;
    const Engine::Vec3 value = _start + offset;
    if (!_snapping) return value;
    return {std::round(value.x), std::round(value.y), std::round(value.z)};
}

template <>
inline Engine::Quat OffsetPathTween<Engine::Quat>::Offset(const Engine::Vec3& offset) const {
    if (offset == Engine::Vec3{}) return _start;
    return _start * Engine::Quat::FromEuler(offset);
}

}  // namespace Kestrel::Tween
