#pragma once

// Fits a UI panel to the part of the screen that notches and system bars leave free.

#include "engine/data/TypeDescription.h"
#include "engine/platform/PixelRect.h"
#include "engine/scene/Component.h"

namespace Kestrel::UserInterfaceManager {

// At its first frame it reads the screen's safe area and sets the anchors of
// the RectTransform on its node to it, as fractions of the screen; with zero
// offsets the panel then covers the safe area exactly. Later changes of the
// safe area are not followed. A screen without width or height (a minimised
// window, a run without a screen) keeps the anchors as they are, with a
// warning, instead of dividing by zero.
class SafeArea : public Engine::Component {
public:
    static void Describe(Engine::TypeDescription<SafeArea>& type);

    const Engine::PixelRect& Area() const { return _safeArea; }

protected:
    void OnFirstFrame() override;

private:
    Engine::PixelRect _safeArea{};
};

}  // namespace Kestrel::UserInterfaceManager
