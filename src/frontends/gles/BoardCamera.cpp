#include "frontends/gles/BoardCamera.h"

#include <algorithm>
#include <cmath>

#include "frontends/gles/Mat4.h"

namespace Kestrel::Frontends {

using Engine::Vec3;

namespace {

struct Extent {
    float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
};

// Where the corners of bounds land in the picture (normalised device coordinates).
Extent Project(const BoardBounds& bounds, const CameraView& view, float aspect) {
    const Mat4 viewProjection =
        Mat4::Perspective(view.verticalFov, aspect, view.nearPlane, view.farPlane) * Mat4::View(view.eye, view.forward, view.up);
    Extent extent;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 point{(corner & 1) ? bounds.max.x : bounds.min.x, (corner & 2) ? bounds.max.y : bounds.min.y,
                         (corner & 4) ? bounds.max.z : bounds.min.z};
        const Vec3 p = viewProjection.TransformPoint(point);
        extent.left = std::min(extent.left, p.x);
        extent.right = std::max(extent.right, p.x);
        extent.bottom = std::min(extent.bottom, p.y);
        extent.top = std::max(extent.top, p.y);
    }
    return extent;
}

}  // namespace

CameraView BoardCamera::Frame(const BoardBounds& bounds, float aspect, const PictureBand& band) {
    CameraView view;
    view.verticalFov = kVerticalFov;
    const float pitch = kPitchDegrees * 3.14159265f / 180;
    view.forward = Vec3{0, -std::sin(pitch), std::cos(pitch)};
    view.up = Vec3::Cross(view.forward, Vec3::Right());
    if (bounds.empty) {
        view.eye = Vec3{0, 0, 0} - view.forward * 10;
        return view;
    }
    const Vec3 target = bounds.Centre();
    const Vec3 right = Vec3::Right();
    // The window the board must fit in, in device coordinates.
    const float allowedWidth = 2 - 4 * kMarginShare;
    const float allowedHeight = std::max(0.1f, 2 * (band.top - band.bottom));
    const float allowedMiddleY = band.bottom + band.top - 1;

    const float radius = std::max(1.0f, (bounds.max - bounds.min).Length());
    float distance = radius * 2;
    Vec3 shift = Vec3::Zero();
    for (int pass = 0; pass < 8; ++pass) {
        // The nearest distance at which the board fits, by bisection.
        float nearDistance = radius * 0.3f, farDistance = radius * 8;
        for (int step = 0; step < 40; ++step) {
            const float middle = (nearDistance + farDistance) / 2;
            view.eye = target + shift - view.forward * middle;
            const Extent e = Project(bounds, view, aspect);
            const bool fits = e.right - e.left <= allowedWidth && e.top - e.bottom <= allowedHeight;
            (fits ? farDistance : nearDistance) = middle;
        }
        distance = farDistance;
        view.eye = target + shift - view.forward * distance;
        // Slide sideways and up so that the picture of the board is centred
        // in its window; at the target's depth one device unit spans this much.
        const Extent e = Project(bounds, view, aspect);
        const float halfHeight = distance * std::tan(kVerticalFov * 3.14159265f / 360);
        shift = shift + right * ((e.left + e.right) / 2 * halfHeight * aspect) +
                view.up * ((e.bottom + e.top) / 2 - allowedMiddleY) * halfHeight;
    }
    view.eye = target + shift - view.forward * distance;
    // Near enough for what hangs just in front of the camera (the celebration).
    view.nearPlane = 0.1f;
    view.farPlane = distance + radius * 2;
    return view;
}

CameraView BoardCamera::Shaken(const CameraView& view, const Vec3& offset, const Engine::Quat& turn) {
    CameraView shaken = view;
    shaken.eye = view.eye + offset;
    shaken.forward = (turn * view.forward).Normalized();
    shaken.up = (turn * view.up).Normalized();
    return shaken;
}

}  // namespace Kestrel::Frontends
