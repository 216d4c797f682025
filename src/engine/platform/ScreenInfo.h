#pragma once

// The screen: its size in pixels, its safe area and the target frame rate.

namespace Kestrel::Engine {

// A rectangle in screen pixels, origin at the bottom-left corner.
struct PixelRect {
    float x = 0, y = 0, width = 0, height = 0;
};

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
