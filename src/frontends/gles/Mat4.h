#pragma once

// A 4 x 4 float matrix in the column-major layout OpenGL reads, with the few
// constructions the renderer needs (placement, camera, projection).

#include <array>
#include <cmath>

#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"

namespace Kestrel::Frontends {

struct Mat4 {
    std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    float& At(int row, int column) { return m[column * 4 + row]; }
    float At(int row, int column) const { return m[column * 4 + row]; }
    const float* Data() const { return m.data(); }

    static Mat4 Identity() { return {}; }

    friend Mat4 operator*(const Mat4& a, const Mat4& b) {
        Mat4 out;
        for (int row = 0; row < 4; ++row)
            for (int column = 0; column < 4; ++column) {
                float sum = 0;
                for (int k = 0; k < 4; ++k) sum += a.At(row, k) * b.At(k, column);
                out.At(row, column) = sum;
            }
        return out;
    }

    Engine::Vec3 TransformPoint(const Engine::Vec3& p) const {
        const float w = At(3, 0) * p.x + At(3, 1) * p.y + At(3, 2) * p.z + At(3, 3);
        const float x = At(0, 0) * p.x + At(0, 1) * p.y + At(0, 2) * p.z + At(0, 3);
        const float y = At(1, 0) * p.x + At(1, 1) * p.y + At(1, 2) * p.z + At(1, 3);
        const float z = At(2, 0) * p.x + At(2, 1) * p.y + At(2, 2) * p.z + At(2, 3);
        return w != 0 ? Engine::Vec3{x / w, y / w, z / w} : Engine::Vec3{x, y, z};
    }
    Engine::Vec3 TransformDirection(const Engine::Vec3& d) const {
        return {At(0, 0) * d.x + At(0, 1) * d.y + At(0, 2) * d.z, At(1, 0) * d.x + At(1, 1) * d.y + At(1, 2) * d.z,
                At(2, 0) * d.x + At(2, 1) * d.y + At(2, 2) * d.z};
    }

    // Scale, then rotation, then translation, as a scene node places its mesh.
    static Mat4 Placement(const Engine::Vec3& position, const Engine::Quat& rotation, const Engine::Vec3& scale) {
        const Engine::Vec3 x = rotation * Engine::Vec3{scale.x, 0, 0};
        const Engine::Vec3 y = rotation * Engine::Vec3{0, scale.y, 0};
        const Engine::Vec3 z = rotation * Engine::Vec3{0, 0, scale.z};
        Mat4 out;
        out.m = {x.x, x.y, x.z, 0, y.x, y.y, y.z, 0, z.x, z.y, z.z, 0, position.x, position.y, position.z, 1};
        return out;
    }

    // A right-handed view looking from eye along forward, with the world's
    // +x to the right of the picture (the scene's left-handed frame is
    // mirrored here so that its right axis stays on the right).
    static Mat4 View(const Engine::Vec3& eye, const Engine::Vec3& forward, const Engine::Vec3& up) {
        const Engine::Vec3 f = forward.Normalized();
        const Engine::Vec3 r = Engine::Vec3::Cross(up, f).Normalized();  // left-handed right
        const Engine::Vec3 u = Engine::Vec3::Cross(f, r);
        Mat4 out;
        out.m = {r.x, u.x, -f.x, 0, r.y, u.y, -f.y, 0, r.z, u.z, -f.z, 0,
                 -Engine::Vec3::Dot(r, eye), -Engine::Vec3::Dot(u, eye), Engine::Vec3::Dot(f, eye), 1};
        return out;
    }

    static Mat4 Perspective(float verticalFovDegrees, float aspect, float nearPlane, float farPlane) {
        const float f = 1.0f / std::tan(verticalFovDegrees * 3.14159265f / 360.0f);
        Mat4 out;
        out.m = {f / aspect, 0, 0, 0, 0, f, 0, 0, 0, 0, (farPlane + nearPlane) / (nearPlane - farPlane), -1,
                 0, 0, 2 * farPlane * nearPlane / (nearPlane - farPlane), 0};
        return out;
    }

    static Mat4 Orthographic(float left, float right, float bottom, float top, float nearPlane, float farPlane) {
        Mat4 out;
        out.m = {2 / (right - left), 0, 0, 0, 0, 2 / (top - bottom), 0, 0, 0, 0, -2 / (farPlane - nearPlane), 0,
                 -(right + left) / (right - left), -(top + bottom) / (top - bottom),
                 -(farPlane + nearPlane) / (farPlane - nearPlane), 1};
        return out;
    }
};

}  // namespace Kestrel::Frontends
