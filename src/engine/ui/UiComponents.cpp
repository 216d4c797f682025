/*
 * Connects the interface's component types, and the two that draw in the 3D scene, to the names
 * they are registered under.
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

// The strings are separate from the C++ class names, so renaming a class leaves its registered
// name unchanged.
void RegisterUiComponents(ComponentTypeRegistry& registry) {
    registry.Register<Canvas>("Canvas");
    registry.Register<RectTransform>("RectTransform");
    registry.Register<Image>("Image");
    registry.Register<TextLabel>("TextLabel");
    registry.Register<WorldTextLabel>("WorldTextLabel");
    registry.Register<Button>("Button");
    registry.Register<Slider>("Slider");
    registry.Register<SpriteRenderer>("SpriteRenderer");
}

}  // namespace Kestrel::Engine
