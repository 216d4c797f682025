#pragma once

// A rotation as a unit quaternion (Hamilton convention, x, y, z vector part,
// w scalar part). In the world frame (y up, +z forward, +x right) a positive
// angle about the up axis turns forward towards right, and a positive angle
// about the right axis turns forward down. Euler angles are degrees applied
// roll (z) first, then pitch (x), then yaw (y): FromEuler(v) = Y * X * Z.

#include <ostream>

#include "engine/math/MathFormat.h"
#include "engine/math/Vec3.h"

namespace Kestrel::Engine {

struct Quat {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    static constexpr Quat Identity() { return {0, 0, 0, 1}; }

    // Rotation from Euler angles in degrees, applied z, then x, then y.
    static Quat FromEuler(const Vec3& degrees);
    static Quat Euler(float xDegrees, float yDegrees, float zDegrees) {
        return FromEuler({xDegrees, yDegrees, zDegrees});
    }
    // Euler angles in degrees reproducing this rotation, each in [0, 360);
    // pitch (x) lies in [0, 90] or [270, 360). At pitch +-90 roll (z) is 0.
    Vec3 ToEuler() const;
    Vec3 EulerAngles() const { return ToEuler(); }

    // Rotation by `degrees` about `axis` (need not be unit length); identity for
    // a zero axis.
    static Quat AngleAxis(float degrees, const Vec3& axis);
    // Angle in degrees [0, 360] and unit axis; axis (1, 0, 0) for identity.
    void ToAngleAxis(float& degrees, Vec3& axis) const;

    constexpr Quat Conjugate() const { return {-x, -y, -z, w}; }
    // Inverse rotation (conjugate over squared norm); identity for zero.
    constexpr Quat Inverse() const {
        const float n = x * x + y * y + z * z + w * w;
        if (n == 0.0f) return Identity();
        return {-x / n, -y / n, -z / n, w / n};
    }
    float Length() const;
    // Unit-length copy; identity for a (near) zero quaternion.
    Quat Normalized() const;
    void Normalize() { *this = Normalized(); }

    static constexpr float Dot(const Quat& a, const Quat& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    // Angle in degrees [0, 180] of the rotation taking a to b; 0 for a == b
    // and for a == -b (the same rotation).
    static float Angle(const Quat& a, const Quat& b);

    // Spherical interpolation along the shorter arc; t clamped to [0, 1].
    static Quat Slerp(const Quat& a, const Quat& b, float t);
    static Quat SlerpUnclamped(const Quat& a, const Quat& b, float t);
    // Normalised linear interpolation along the shorter arc; t clamped.
    static Quat Lerp(const Quat& a, const Quat& b, float t);
    static Quat LerpUnclamped(const Quat& a, const Quat& b, float t);
    // from rotated towards to by at most maxDegrees, never past it.
    static Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees);

    // Rotation whose forward (+z) points along `forward` and whose up (+y) is
    // as close to `up` as possible. Identity for a zero forward; when forward
    // is parallel to up the shortest rotation from +z to forward is used.
    static Quat LookRotation(const Vec3& forward, const Vec3& up = Vec3::Up());
    // Shortest rotation turning the direction `from` onto `to`.
    static Quat FromToRotation(const Vec3& from, const Vec3& to);

    // Hamilton product: (a * b) * v rotates v by b first, then by a.
    friend constexpr Quat operator*(const Quat& a, const Quat& b) {
        return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
                a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
                a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w,
                a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
    }
    Quat& operator*=(const Quat& o) { return *this = *this * o; }

    // v rotated by q (q assumed unit length).
    friend constexpr Vec3 operator*(const Quat& q, const Vec3& v) {
        // v + 2w(u x v) + 2u x (u x v), with u the vector part.
        const Vec3 u{q.x, q.y, q.z};
        const Vec3 t = Vec3::Cross(u, v) * 2.0f;
        return v + t * q.w + Vec3::Cross(u, t);
    }

    // Exact comparison of components (q and -q compare unequal).
    friend constexpr bool operator==(const Quat& a, const Quat& b) {
        return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
    }
    friend constexpr bool operator!=(const Quat& a, const Quat& b) { return !(a == b); }

    friend std::ostream& operator<<(std::ostream& os, const Quat& q) {
        return MathFormat::WriteTuple(os, q.x, q.y, q.z, q.w);
    }
};

}  // namespace Kestrel::Engine
