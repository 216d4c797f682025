#include "game/app/LevelPlaylist.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "game/exits/EndGameHandler.h"
#include "game/levels/LevelView.h"

namespace Kestrel {

LevelPlaylist::LevelPlaylist(std::string contentRoot, std::vector<LevelFile> levels)
    : RunningGame(std::move(contentRoot), LevelSceneBuilder::AfterTheLevel::Nothing), _levels(std::move(levels)) {
    onButtonClicked.Subscribe(this, &LevelPlaylist::HandleButtonClicked);
}

LevelPlaylist::~LevelPlaylist() {
    onButtonClicked.UnsubscribeAll(this);
    Unload();
}

std::string LevelPlaylist::Start() {
    if (_levels.empty()) return "there are no levels to play";
    for (const LevelFile& level : _levels) {
        // Two files may give their levels one name; every scene has its own.
        std::string name = level.name.empty() ? "Level" : level.name;
        if (std::find(_scenes.begin(), _scenes.end(), name) != _scenes.end())
            name += " (" + std::to_string(_scenes.size() + 1) + ")";
        Builder().AddLevelScene(name, level);
        _scenes.push_back(std::move(name));
    }
    if (std::string failure = Watch(); !failure.empty()) return failure;
    return Open(0);
}

std::string LevelPlaylist::Open(std::size_t index) {
    _current = index % _levels.size();
    _bannerShownFor = 0;
    Engine::LogCapture log;  // what went wrong is logged where it went wrong
    if (!Loop().LoadSceneNow(_scenes[_current])) {
        std::string failure = "the level scene could not be built";
        const char* separator = ": ";
        for (const std::string& error : log.Messages(Engine::LogLevel::Error)) {
            failure.append(separator).append(error);
            separator = "; ";
        }
        return failure;
    }
    // Before the first frame, so the label never reads the player's progress.
    const std::string number = std::to_string(_current + 1) + " of " + std::to_string(_levels.size());
    for (LevelView* view : ActiveScene().FindComponents<LevelView>(/*includeInactive=*/true)) view->Show(number);
    return {};
}

void LevelPlaylist::MoveTo(std::size_t index) {
    if (std::string failure = Open(index); !failure.empty()) Fail(std::move(failure));
}

// Told after the frame, outside it: the level is replaced at once.
void LevelPlaylist::HandleButtonClicked(const std::string& name) {
    if (name == kRestartButton) MoveTo(_current);
    if (name == kSkipButton) MoveTo(_current + 1);
}

void LevelPlaylist::AfterStep(float seconds) {
    if (!IsLevelComplete()) return;
    _bannerShownFor += seconds;
    const auto* endGame = ActiveScene().FindComponent<EndGameHandler>();
    const double wait = endGame ? endGame->waitSeconds : 0.0;
    if (_bannerShownFor >= std::max(kBannerSeconds, wait)) MoveTo(_current + 1);
}

}  // namespace Kestrel
