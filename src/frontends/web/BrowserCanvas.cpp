/*
 * Has the page fit its canvas, then turns the reported insets into a rectangle and compares it
 * with the one kept from the last call.
 */
#include "frontends/web/BrowserCanvas.h"

#include <algorithm>

#include "frontends/web/PageServices.h"

namespace Kestrel::Frontends {

bool BrowserCanvas::Fit() {
    int size[6] = {};
    kestrel_canvas_fit(size);
    const int width = size[0], height = size[1];
    const int top = size[2], right = size[3], bottom = size[4], left = size[5];
    // The bottom inset becomes y: height 2000 with insets 100 top and 50 bottom gives y 50, height
    // 1850. Insets larger than the canvas give size 0, not a negative one.
    const Engine::PixelRect safe{static_cast<float>(left), static_cast<float>(bottom),
                                 static_cast<float>(std::max(0, width - left - right)),
                                 static_cast<float>(std::max(0, height - top - bottom))};
    const bool changed = width != _width || height != _height || safe.x != _safeArea.x || safe.y != _safeArea.y ||
                         safe.width != _safeArea.width || safe.height != _safeArea.height;
    _width = width;
    _height = height;
    _safeArea = safe;
    return changed;
}

float BrowserCanvas::PixelRatio() { return static_cast<float>(kestrel_device_pixel_ratio()); }

}  // namespace Kestrel::Frontends
