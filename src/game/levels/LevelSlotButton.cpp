/*
 * Puts a level's text on a slot button and sets whether it can be pressed; a label or button that
 * is gone is skipped.
 */
#include "game/levels/LevelSlotButton.h"

namespace Kestrel {

void LevelSlotButton::Describe(Engine::TypeDescription<LevelSlotButton>& type) {
    type.Inherits<UserInterfaceManager::AbstractButton>();
    type.Field("_slot", &LevelSlotButton::_slot);
    type.Field("_text", &LevelSlotButton::_text);
}

void LevelSlotButton::Show(const std::string& text, bool pressable) {
    if (_text.IsAlive()) _text->SetText(text);
    if (btn.IsAlive()) btn->SetInteractable(pressable);
}

}  // namespace Kestrel
