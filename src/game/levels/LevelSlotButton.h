#pragma once

// One level of the level select's page: its text, and a press replays it.

#include "engine/core/CallbackList.h"
#include "engine/data/TypeDescription.h"
#include "engine/scene/Handle.h"
#include "engine/ui/TextLabel.h"
#include "game/UserInterfaceManager/AbstractButton.h"

namespace Kestrel {

// Slot `_slot` (from 0) of the level select's page; the window listens to
// onChosen, raised with the slot at each press.
class LevelSlotButton : public UserInterfaceManager::AbstractButton {
public:
    static void Describe(Engine::TypeDescription<LevelSlotButton>& type);

    int Slot() const { return _slot; }
    // Writes the slot: its text, and whether it can be pressed.
    void Show(const std::string& text, bool pressable);

    void OnButtonClick() override { onChosen.Raise(_slot); }

    Engine::CallbackList<int> onChosen;

private:
    int _slot = 0;
    Engine::Handle<Engine::TextLabel> _text;
};

}  // namespace Kestrel
