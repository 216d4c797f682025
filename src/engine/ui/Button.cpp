/*
 * Exposes a button's fields and its Click operation by name, and picks its images' tint.
 */
#include "engine/ui/Button.h"

namespace Kestrel::Engine {

void Button::Describe(TypeDescription<Button>& type) {
    type.Field("interactable", &Button::interactable);
    type.Field("onClick", &Button::onClick);
    type.Field("pressedTint", &Button::pressedTint);
    type.Field("disabledTint", &Button::disabledTint);
    type.Operation("Click", &Button::Click);
}

Rgba Button::CurrentTint() const {
    // Tested first, so a button made non-interactable mid-press shows disabledTint.
    if (!interactable) return disabledTint;
    return _pressed ? pressedTint : Rgba::White();
}

}  // namespace Kestrel::Engine
