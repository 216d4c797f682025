/*
 * Writes the level label through _written: a text from Show fills it early, and OnFirstFrame then
 * leaves the label alone.
 */
#include "game/levels/LevelView.h"

#include "engine/ui/TextLabel.h"
#include "game/levels/GameSaver.h"
#include "game/levels/LevelManager.h"

namespace Kestrel {

void LevelView::Describe(Engine::TypeDescription<LevelView>& type) {
    type.Field("_text", &LevelView::_text);
    type.Field("levelText", &LevelView::levelText);
    type.Initializer(&LevelView::Initialize);
}

void LevelView::Show(const std::string& number) {
    _written = levelText + number;
    if (_text.IsAlive()) _text->SetText(*_written);
}

void LevelView::OnFirstFrame() {
    if (_written || !_levelManager.IsAlive() || !_text.IsAlive()) return;
    // Widened before the addition so the largest int cannot overflow; DisplayLevel 4 gives "Level
    // 5" with the default levelText.
    const long long number = static_cast<long long>(GameSaver::GameSaver::Save().DisplayLevel) + 1;
    _written = levelText + std::to_string(number);
    _text->SetText(*_written);
}

}  // namespace Kestrel
