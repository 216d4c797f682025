#include "game/levels/ReplayLevelManager.h"

#include "engine/runtime/FrameLoop.h"
#include "game/levels/GameSaver.h"
#include "game/levels/SaveGame.h"

namespace Kestrel {

void ReplayLevelManager::Describe(Engine::TypeDescription<ReplayLevelManager>& type) {
    type.Inherits<LevelManager>();
    type.Operation("Leave", &ReplayLevelManager::Leave);
}

void ReplayLevelManager::Replay(int level) {
    LevelManagement::LevelContainer* container = CurrentLevelContainer();
    if (!container || level < 0 || level >= container->Count()) return;
    _replaying = true;
    _replayed = level;
    LoadEntry(level);
}

void ReplayLevelManager::LoadLevel(int) {
    if (_replaying) LoadEntry(_replayed);
}

// The scene is loaded by name: the level framework's LoadLevel would move the
// index every manager shares and run the loaded steps.
void ReplayLevelManager::LoadEntry(int level) {
    LevelManagement::LevelContainer* container = CurrentLevelContainer();
    const SceneField* scene = container ? container->GetLevelScene(level) : nullptr;
    if (scene) Loop().LoadScene(scene->OtherSceneName());
}

// The level the record points at is the one the game's manager loaded last,
// unless the sequence has just been used up (-1), when play goes on at 0.
void ReplayLevelManager::Leave() {
    if (!_replaying) return;
    _replaying = false;
    const int level = GameSaver::GameSaver::Save().LevelIndex;
    LoadEntry(level >= 0 ? level : 0);
}

}  // namespace Kestrel
