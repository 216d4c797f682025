/*
 * Keeps no copy of the setting: presses and label both read the preferences, so the label follows
 * what is stored there.
 */
#include "game/levels/SettingToggleButton.h"

#include "engine/runtime/FrameLoop.h"
#include "game/levels/GameSettings.h"

namespace Kestrel {

void SettingToggleButton::Describe(Engine::TypeDescription<SettingToggleButton>& type) {
    type.Inherits<UserInterfaceManager::AbstractButton>();
    type.Field("_setting", &SettingToggleButton::_setting);
    type.Field("_text", &SettingToggleButton::_text);
}

void SettingToggleButton::OnEnabled() {
    AbstractButton::OnEnabled();
    Write();
}

void SettingToggleButton::OnButtonClick() {
    Engine::Preferences& preferences = Loop().Prefs();
    // Negates the stored value, so a setting that is on becomes off; Write must come after this to
    // show the new state.
    GameSettings::Set(preferences, _setting, !GameSettings::IsOn(preferences, _setting));
    Write();
}

void SettingToggleButton::Write() {
    if (_text.IsAlive()) _text->SetText(GameSettings::Text(Loop().Prefs(), _setting));
}

}  // namespace Kestrel
