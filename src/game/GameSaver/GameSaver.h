#pragma once

#include "game/GameSaver/GameSaverGeneric.h"
#include "game/levels/SaveGame.h"

namespace Kestrel::GameSaver {

// The game's store: its save record and its profiles are both SaveGame.
// From namespace Kestrel: GameSaver::GameSaver::Save().Attempts += 1;
// GameSaver::GameSaver::SaveChanged();
class GameSaver : public GameSaverGeneric<SaveGame, SaveGame> {};

}  // namespace Kestrel::GameSaver
