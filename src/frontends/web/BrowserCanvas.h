#pragma once

// The page's canvas as the engine's screen: its drawing buffer follows the
// canvas's CSS size times the device pixel ratio (sharp on phones), and the
// safe area comes from the page's env(safe-area-inset-*) values, turned into
// the engine's rectangle (device pixels, origin bottom left).

#include "engine/platform/PixelRect.h"

namespace Kestrel::Frontends {

class BrowserCanvas {
public:
    // Fits the canvas to the page; answers true when its size or safe area
    // changed since the last call.
    bool Fit();

    int Width() const { return _width; }
    int Height() const { return _height; }
    const Engine::PixelRect& SafeArea() const { return _safeArea; }
    // Device pixels per CSS pixel.
    static float PixelRatio();

private:
    int _width = 0;
    int _height = 0;
    Engine::PixelRect _safeArea;
};

}  // namespace Kestrel::Frontends
