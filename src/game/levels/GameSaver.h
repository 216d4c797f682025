#pragma once

// The game's save store: the save framework closed over the progress record.

#include "game/GameSaver/GameSaverGeneric.h"
#include "game/levels/SaveGame.h"

namespace Kestrel::GameSaver {

// The game's store: its save record and its profiles are both SaveGame. It
// lives beside the record, above the framework, which knows no record.
// From namespace Kestrel: GameSaver::GameSaver::Save().Attempts += 1;
// GameSaver::GameSaver::SaveChanged();
class GameSaver : public GameSaverGeneric<SaveGame, SaveGame> {};

}  // namespace Kestrel::GameSaver
