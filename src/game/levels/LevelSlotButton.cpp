#include "game/levels/LevelSlotButton.h"

#include "engine/scene/SceneNode.h"
#include "game/levels/LevelSelectWindow.h"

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

LevelSelectWindow* LevelSlotButton::Window() const {
    for (const Engine::SceneNode* node = &GetNode(); node; node = node->GetParent())
        if (auto* window = node->GetComponent<LevelSelectWindow>()) return window;
    return nullptr;
}

void LevelSlotButton::OnButtonClick() {
    if (LevelSelectWindow* window = Window()) window->Choose(_slot);
}

}  // namespace Kestrel
