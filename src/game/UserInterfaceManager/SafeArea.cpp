/*
 * Reads the screen's safe area at the first frame and writes it into the node's RectTransform as
 * anchors. The pixel rectangle is stored before the checks, so Area() returns it even when a
 * missing RectTransform or an empty screen stops the rest.
 */
#include "game/UserInterfaceManager/SafeArea.h"

#include "engine/core/Log.h"
#include "engine/data/StructDescription.h"
#include "engine/platform/ScreenInfo.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/SceneNode.h"
#include "engine/ui/RectTransform.h"

namespace Kestrel::UserInterfaceManager {

void SafeArea::Describe(Engine::TypeDescription<SafeArea>& type) { type.Field("_safeArea", &SafeArea::_safeArea); }

void SafeArea::OnFirstFrame() {
    const Engine::ScreenInfo& screen = Loop().Screen();
    _safeArea = screen.SafeArea();
    auto* rect = GetNode().GetComponent<Engine::RectTransform>();
    if (!rect) {
        Engine::Log::Warning("SafeArea on {0} has no RectTransform to fit", GetNode().GetPath());
        return;
    }
    const float width = static_cast<float>(screen.Width());
    const float height = static_cast<float>(screen.Height());
    if (!(width > 0) || !(height > 0)) {
        Engine::Log::Warning("SafeArea on {0}: the screen is {1} x {2} pixels; the anchors stay as they are",
                             GetNode().GetPath(), screen.Width(), screen.Height());
        return;
    }
    // Pixels become fractions of the screen: on a 1000 x 2000 screen, an area at (0, 100) of 1000
    // x 1800 gives anchorMin (0, 0.05) and anchorMax (1, 0.95).
    rect->anchorMin = {_safeArea.x / width, _safeArea.y / height};
    rect->anchorMax = {(_safeArea.x + _safeArea.width) / width, (_safeArea.y + _safeArea.height) / height};
}

}  // namespace Kestrel::UserInterfaceManager
