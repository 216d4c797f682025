#include "game/app/LevelPlaylist.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/platform/BuildFlags.h"
#include "engine/scene/Scene.h"
#include "game/app/LevelManagerInstaller.h"
#include "game/exits/EndGameHandler.h"
#include "game/levels/DevelopLevelManager.h"

namespace Kestrel {

LevelPlaylist::LevelPlaylist(std::string contentRoot, std::vector<LevelFile> levels)
    : RunningGame(std::move(contentRoot), LevelSceneBuilder::AfterTheLevel::Nothing), _levels(std::move(levels)) {
    onButtonClicked.Subscribe(this, &LevelPlaylist::HandleButtonClicked);
    onSceneActivated.Subscribe(this, &LevelPlaylist::HandleSceneActivated);
}

LevelPlaylist::~LevelPlaylist() {
    onButtonClicked.UnsubscribeAll(this);
    onSceneActivated.UnsubscribeAll(this);
    Unload();
}

std::string LevelPlaylist::Start() {
    if (_levels.empty()) return "there are no levels to play";
    if (Loop().Flags().developmentBuild)
        LevelManagerInstaller::SetDebug(Loop().Prefs());
    else
        LevelManagerInstaller::SetBuild(Loop().Prefs());
    std::vector<std::string> names;
    for (std::size_t i = 0; i < _levels.size(); ++i) {
        // Two files may give their levels one name; every scene has its own.
        std::string name = _levels[i].name.empty() ? "Level" : _levels[i].name;
        if (std::find(names.begin(), names.end(), name) != names.end()) name += " (" + std::to_string(i + 1) + ")";
        names.push_back(name);
        const std::string label = std::to_string(i + 1) + " of " + std::to_string(_levels.size());
        _scenes.push_back(Builder().AddLevelScene(std::move(name), _levels[i], label));
    }
    if (std::string failure = Watch(); !failure.empty()) return failure;
    // The first level at once: a file that cannot be built is refused before anything runs.
    Engine::LogCapture log;  // what went wrong is logged where it went wrong
    if (Loop().LoadSceneNow(names.front())) return {};
    std::string failure = "the level scene could not be built";
    const char* separator = ": ";
    for (const std::string& error : log.Messages(Engine::LogLevel::Error)) {
        failure.append(separator).append(error);
        separator = "; ";
    }
    return failure;
}

void LevelPlaylist::MoveTo(std::size_t index) {
    _current = index % _levels.size();
    _bannerShownFor = 0;
    Loop().LoadScene(_scenes[_current]);
}

bool LevelPlaylist::IsUnderDevelopmentManager() {
    return Loop().Prefs().GetInt(LevelManagerInstaller::kDevelopmentKey) == 1;
}

// The development manager of a level's scene moves along the files.
void LevelPlaylist::HandleSceneActivated(const std::string&) {
    if (auto* manager = ActiveScene().FindComponent<DevelopLevelManager>())
        manager->SetNext([this] { MoveTo(_current + 1); });
}

void LevelPlaylist::HandleButtonClicked(const std::string& name) {
    if (IsUnderDevelopmentManager()) return;  // the scene's manager answers its buttons
    if (name == kRestartButton) MoveTo(_current);
    if (name == kSkipButton) MoveTo(_current + 1);
}

void LevelPlaylist::AfterStep(float seconds) {
    // The development manager moves on at the level's end itself.
    if (!IsLevelComplete() || Loop().HasPendingLoad() || IsUnderDevelopmentManager()) return;
    _bannerShownFor += seconds;
    const auto* endGame = ActiveScene().FindComponent<EndGameHandler>();
    const double wait = endGame ? endGame->waitSeconds : 0.0;
    if (_bannerShownFor >= std::max(kBannerSeconds, wait)) MoveTo(_current + 1);
}

}  // namespace Kestrel
