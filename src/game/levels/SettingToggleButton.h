#pragma once

// A button of the settings window that turns one setting on or off.

#include <string>

#include "engine/data/TypeDescription.h"
#include "engine/scene/Handle.h"
#include "engine/ui/TextLabel.h"
#include "game/UserInterfaceManager/AbstractButton.h"

namespace Kestrel {

// Turns the GameSettings setting `_setting` over at each press and writes
// what it now is on its label ("Sound: off"), also each time it is shown.
class SettingToggleButton : public UserInterfaceManager::AbstractButton {
public:
    static void Describe(Engine::TypeDescription<SettingToggleButton>& type);

    void OnButtonClick() override;

protected:
    void OnEnabled() override;

private:
    void Write();

    std::string _setting;
    Engine::Handle<Engine::TextLabel> _text;
};

}  // namespace Kestrel
