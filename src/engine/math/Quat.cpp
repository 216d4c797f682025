#include "engine/math/Quat.h"

#include <algorithm>
#include <cmath>

namespace Kestrel::Engine {

namespace {

// Quaternion arithmetic in double precision, so conversions lose nothing
// beyond the final rounding to float.
struct QuatD {
    double x, y, z, w;

    explicit QuatD(const Quat& q) : x(q.x), y(q.y), z(q.z), w(q.w) {}
    QuatD(double x_, double y_, double z_, double w_) : x(x_), y(y_), z(z_), w(w_) {}

    double Norm() const { return std::sqrt(x * x + y * y + z * z + w * w); }
    // Unit-length copy as a float quaternion; identity for a (near) zero one.
    Quat ToUnitQuat() const {
        const double n = Norm();
        if (!(n > 1e-30)) return Quat::Identity();
        return {static_cast<float>(x / n), static_cast<float>(y / n),
                static_cast<float>(z / n), static_cast<float>(w / n)};
    }
};

constexpr double kPi = 3.14159265358979323846;
constexpr double kDegToRad = kPi / 180.0;
constexpr double kRadToDeg = 180.0 / kPi;

// Degrees wrapped into [0, 360) after rounding to float.
float WrapDegrees(double radians) {
    double degrees = std::fmod(radians * kRadToDeg, 360.0);
    if (degrees < 0) degrees += 360.0;
    const float wrapped = static_cast<float>(degrees);
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

}  // namespace

Quat Quat::FromEuler(const Vec3& degrees) {
    // Closed form of AngleAxis(y, Up) * AngleAxis(x, Right) * AngleAxis(z, Forward).
    const double hx = degrees.x * kDegToRad * 0.5;
    const double hy = degrees.y * kDegToRad * 0.5;
    const double hz = degrees.z * kDegToRad * 0.5;
    const double sx = std::sin(hx), cx = std::cos(hx);
    const double sy = std::sin(hy), cy = std::cos(hy);
    const double sz = std::sin(hz), cz = std::cos(hz);
    return {static_cast<float>(cz * cy * sx + cx * sy * sz),
            static_cast<float>(cz * cx * sy - cy * sx * sz),
            static_cast<float>(cy * cx * sz - cz * sy * sx),
            static_cast<float>(cy * cx * cz + sy * sx * sz)};
}

Vec3 Quat::ToEuler() const {
    // With half angles a (yaw), b (pitch), c (roll) the product Y * X * Z gives
    //   w + x = (cos b + sin b) cos(a - c)   y - z = (cos b + sin b) sin(a - c)
    //   w - x = (cos b - sin b) cos(a + c)   y + z = (cos b - sin b) sin(a + c)
    // Reading the angles from these pairs with atan2 stays accurate up to the
    // gimbal poles, where only a - c (pitch +90) or a + c (pitch -90) is
    // defined and roll is reported as 0.
    const QuatD q(*this);
    const double norm = q.Norm();
    if (!(norm > 1e-30)) return Vec3::Zero();
    const double plus = std::hypot(q.w + q.x, q.y - q.z);   // |cos b + sin b|
    const double minus = std::hypot(q.w - q.x, q.y + q.z);  // |cos b - sin b|
    const double pitch = 2.0 * std::atan2(plus, minus) - kPi * 0.5;
    double difference = std::atan2(q.y - q.z, q.w + q.x);  // a - c
    double sum = std::atan2(q.y + q.z, q.w - q.x);         // a + c
    const double pole = 1e-5 * norm;
    if (minus < pole) {
        sum = difference;
    } else if (plus < pole) {
        difference = sum;
    }
    return {WrapDegrees(pitch), WrapDegrees(sum + difference), WrapDegrees(sum - difference)};
}

Quat Quat::AngleAxis(float degrees, const Vec3& axis) {
    const double length = std::sqrt(double(axis.x) * axis.x + double(axis.y) * axis.y +
                                    double(axis.z) * axis.z);
    if (length < 1e-15) return Identity();
    const double half = degrees * kDegToRad * 0.5;
    const double s = std::sin(half) / length;
    return {static_cast<float>(axis.x * s), static_cast<float>(axis.y * s),
            static_cast<float>(axis.z * s), static_cast<float>(std::cos(half))};
}

void Quat::ToAngleAxis(float& degrees, Vec3& axis) const {
    const QuatD q(*this);
    const double vector = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z);
    degrees = static_cast<float>(2.0 * std::atan2(vector, q.w) * kRadToDeg);
    if (vector < 1e-12) {
        axis = Vec3::Right();
        return;
    }
    axis = {static_cast<float>(q.x / vector), static_cast<float>(q.y / vector),
            static_cast<float>(q.z / vector)};
}

float Quat::Length() const { return static_cast<float>(QuatD(*this).Norm()); }

Quat Quat::Normalized() const { return QuatD(*this).ToUnitQuat(); }

float Quat::Angle(const Quat& a, const Quat& b) {
    const Quat ua = a.Normalized();
    const Quat ub = b.Normalized();
    // The rotation taking a to b is conj(a) * b; its half angle is read with
    // atan2, which (unlike acos of the dot product) stays exact near 0, and
    // |w| folds q and -q together.
    const QuatD ca(ua.Conjugate());
    const QuatD cb(ub);
    const double x = ca.w * cb.x + ca.x * cb.w + ca.y * cb.z - ca.z * cb.y;
    const double y = ca.w * cb.y - ca.x * cb.z + ca.y * cb.w + ca.z * cb.x;
    const double z = ca.w * cb.z + ca.x * cb.y - ca.y * cb.x + ca.z * cb.w;
    const double w = ca.w * cb.w - ca.x * cb.x - ca.y * cb.y - ca.z * cb.z;
    const double vector = std::sqrt(x * x + y * y + z * z);
    return static_cast<float>(2.0 * std::atan2(vector, std::fabs(w)) * kRadToDeg);
}

Quat Quat::Slerp(const Quat& a, const Quat& b, float t) {
    return SlerpUnclamped(a, b, Math::Clamp01(t));
}

Quat Quat::SlerpUnclamped(const Quat& a, const Quat& b, float t) {
    const QuatD qa(a);
    QuatD qb(b);
    double dot = qa.x * qb.x + qa.y * qb.y + qa.z * qb.z + qa.w * qb.w;
    if (dot < 0) {  // -b is the same rotation, reached the shorter way
        qb = {-qb.x, -qb.y, -qb.z, -qb.w};
        dot = -dot;
    }
    double wa = 1.0 - t;
    double wb = t;
    const double na = qa.Norm(), nb = qb.Norm();
    const double cosine = (na > 0 && nb > 0) ? std::min(1.0, dot / (na * nb)) : 1.0;
    if (cosine < 1.0 - 1e-9) {
        const double theta = std::acos(cosine);
        const double sine = std::sin(theta);
        wa = std::sin((1.0 - t) * theta) / sine;
        wb = std::sin(t * theta) / sine;
    }
    return QuatD(wa * qa.x + wb * qb.x, wa * qa.y + wb * qb.y, wa * qa.z + wb * qb.z,
                 wa * qa.w + wb * qb.w)
        .ToUnitQuat();
}

Quat Quat::Lerp(const Quat& a, const Quat& b, float t) {
    return LerpUnclamped(a, b, Math::Clamp01(t));
}

Quat Quat::LerpUnclamped(const Quat& a, const Quat& b, float t) {
    const QuatD qa(a);
    const QuatD qb(b);
    const double sign = Dot(a, b) < 0 ? -1.0 : 1.0;
    const double wa = 1.0 - t;
    const double wb = t * sign;
    return QuatD(wa * qa.x + wb * qb.x, wa * qa.y + wb * qb.y, wa * qa.z + wb * qb.z,
                 wa * qa.w + wb * qb.w)
        .ToUnitQuat();
}

Quat Quat::RotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
    const float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    return SlerpUnclamped(from, to, std::min(1.0f, maxDegrees / angle));
}

Quat Quat::LookRotation(const Vec3& forward, const Vec3& up) {
    const Vec3 f = forward.Normalized();
    if (f == Vec3::Zero()) return Identity();
    Vec3 r = Vec3::Cross(up, f);
    if (r.SqrLength() < 1e-12f) return FromToRotation(Vec3::Forward(), f);
    r = r.Normalized();
    const Vec3 u = Vec3::Cross(f, r);
    // Rotation matrix with columns r, u, f, converted with Shepperd's method
    // (branch on the largest diagonal term for accuracy).
    const double m00 = r.x, m01 = u.x, m02 = f.x;
    const double m10 = r.y, m11 = u.y, m12 = f.y;
    const double m20 = r.z, m21 = u.z, m22 = f.z;
    const double trace = m00 + m11 + m22;
    if (trace > 0) {
        const double s = std::sqrt(trace + 1.0) * 2.0;
        return QuatD((m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25 * s).ToUnitQuat();
    }
    if (m00 > m11 && m00 > m22) {
        const double s = std::sqrt(1.0 + m00 - m11 - m22) * 2.0;
        return QuatD(0.25 * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s).ToUnitQuat();
    }
    if (m11 > m22) {
        const double s = std::sqrt(1.0 + m11 - m00 - m22) * 2.0;
        return QuatD((m01 + m10) / s, 0.25 * s, (m12 + m21) / s, (m02 - m20) / s).ToUnitQuat();
    }
    const double s = std::sqrt(1.0 + m22 - m00 - m11) * 2.0;
    return QuatD((m02 + m20) / s, (m12 + m21) / s, 0.25 * s, (m10 - m01) / s).ToUnitQuat();
}

Quat Quat::FromToRotation(const Vec3& from, const Vec3& to) {
    const Vec3 f = from.Normalized();
    const Vec3 t = to.Normalized();
    const double dot = double(f.x) * t.x + double(f.y) * t.y + double(f.z) * t.z;
    if (dot < -1.0 + 1e-6) {
        // Opposite directions: half a turn about any axis perpendicular to from.
        Vec3 axis = Vec3::Cross(Vec3::Right(), f);
        if (axis.SqrLength() < 1e-6f) axis = Vec3::Cross(Vec3::Up(), f);
        axis = axis.Normalized();
        return {axis.x, axis.y, axis.z, 0.0f};
    }
    const double cx = double(f.y) * t.z - double(f.z) * t.y;
    const double cy = double(f.z) * t.x - double(f.x) * t.z;
    const double cz = double(f.x) * t.y - double(f.y) * t.x;
    return QuatD(cx, cy, cz, 1.0 + dot).ToUnitQuat();
}

}  // namespace Kestrel::Engine
