/*
 * One Register call per type hands the interface's eight component types, the two that stand in
 * the 3D scene among them, to the caller's registry; no state is kept here, and a type is named by
 * its class alone.
 */
#include "engine/ui/UiComponents.h"

#include "engine/data/ComponentTypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/WorldTextLabel.h"

namespace Kestrel::Engine {

void RegisterUiComponents(ComponentTypeRegistry& registry) {
    registry.Register<Canvas>();
    registry.Register<RectTransform>();
    registry.Register<Image>();
    registry.Register<TextLabel>();
    registry.Register<WorldTextLabel>();
    registry.Register<Button>();
    registry.Register<Slider>();
    registry.Register<SpriteRenderer>();
}

}  // namespace Kestrel::Engine
