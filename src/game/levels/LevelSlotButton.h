#pragma once

// One level of the level select's page: its text, and a press replays it.

#include "engine/data/TypeDescription.h"
#include "engine/scene/Handle.h"
#include "engine/ui/TextLabel.h"
#include "game/UserInterfaceManager/AbstractButton.h"

namespace Kestrel {

class LevelSelectWindow;

// Slot `_slot` (from 0) of the page of the LevelSelectWindow above it.
class LevelSlotButton : public UserInterfaceManager::AbstractButton {
public:
    static void Describe(Engine::TypeDescription<LevelSlotButton>& type);

    int Slot() const { return _slot; }
    // Writes the slot: its text, and whether it can be pressed.
    void Show(const std::string& text, bool pressable);

    void OnButtonClick() override;

private:
    LevelSelectWindow* Window() const;

    int _slot = 0;
    Engine::Handle<Engine::TextLabel> _text;
};

}  // namespace Kestrel
