#pragma once

// A rectangle on a canvas that the player taps.

#include "engine/data/TypeDescription.h"
#include "engine/math/Rgba.h"
#include "engine/scene/BoundEvent.h"
#include "engine/scene/Component.h"

namespace Kestrel::Engine {

// Clicked by a touch that begins and ends inside its node's rectangle while
// it is interactable (UiSystem routes touches). While the touch that pressed
// it stays inside, it is pressed: images on its node then draw tinted with
// pressedTint; a button that is not interactable tints them with disabledTint.
class Button : public Component {
public:
    static void Describe(TypeDescription<Button>& type);

    bool interactable = true;
    BoundEvent onClick;
    Rgba pressedTint{0.78f, 0.78f, 0.78f, 1};
    Rgba disabledTint{0.78f, 0.78f, 0.78f, 0.5f};

    void SetInteractable(bool value) { interactable = value; }
    bool IsInteractable() const { return interactable; }
    bool IsPressed() const { return _pressed; }
    // The tint its node's images draw with now.
    Rgba CurrentTint() const;

    // Raises onClick, as a completed tap does (tools and scripted players).
    void Click() { onClick.Raise(); }

protected:
    void OnDisabled() override { _pressed = false; }

private:
    friend class UiSystem;

    bool _pressed = false;
};

}  // namespace Kestrel::Engine
