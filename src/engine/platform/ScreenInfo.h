#pragma once

// The screen as the front-end reports it: its size, its safe area and the frame rate to aim for.

#include "engine/platform/PixelRect.h"

namespace Kestrel::Engine {

// The screen as the front-end reports it.
class ScreenInfo {
public:
    int Width() const { return _width; }
    int Height() const { return _height; }
    // The part of the screen not covered by notches and system bars.
    const PixelRect& SafeArea() const { return _safeArea; }
    // Frames per second the front-end should aim for; -1: as fast as it likes.
    int TargetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int fps) { _targetFrameRate = fps; }

    // Sets the size; the safe area becomes the whole screen.
    void SetSize(int width, int height) {
        _width = width;
        _height = height;
        _safeArea = {0, 0, static_cast<float>(width), static_cast<float>(height)};
    }
    void SetSafeArea(const PixelRect& area) { _safeArea = area; }

private:
    int _width = 1080;
    int _height = 1920;
    PixelRect _safeArea{0, 0, 1080, 1920};
    int _targetFrameRate = -1;
};

}  // namespace Kestrel::Engine
