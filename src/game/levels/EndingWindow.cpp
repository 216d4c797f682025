/*
 * Writes the player's total stars into a label whenever the component is enabled, counting afresh
 * from the current level container and the results file.
 */
#include "game/levels/EndingWindow.h"

#include "game/levels/LevelManager.h"
#include "game/levels/LevelResultsFile.h"

namespace Kestrel {

void EndingWindow::Describe(Engine::TypeDescription<EndingWindow>& type) {
    type.Field("_text", &EndingWindow::_text);
    type.Initializer(&EndingWindow::Initialize);
}

std::string EndingWindow::StarsText() const {
    LevelManagement::LevelContainer* levels = _levelManager.IsAlive() ? _levelManager->CurrentLevelContainer() : nullptr;
    const int count = levels ? levels->Count() : 0;
    long long stars = 0;
    // A level without a kept result adds nothing but still counts in the total: results of 3 and 2
    // over 10 levels give "5 of 30".
    for (int i = 0; i < count; ++i)
        if (const auto* scene = levels->GetLevelScene(i))
            if (auto best = LevelResultsFile::Record().Of(scene->SceneName())) stars += best->stars;
    return "\u2605 " + std::to_string(stars) + " of " + std::to_string(3LL * count) + " stars";
}

void EndingWindow::OnEnabled() {
    if (_text.IsAlive()) _text->SetText(StarsText());
}

}  // namespace Kestrel
