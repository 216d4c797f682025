#pragma once

// The game's results file: the best result of every level, beside the progress record.

#include "game/GameSaver/RecordFile.h"
#include "game/levels/LevelResults.h"

namespace Kestrel {

// Prog/Results.json in the data directory, kept by the save framework's rules
// (GameSaver::RecordFile): LevelResultsFile::Record().Keep(...);
// LevelResultsFile::Changed();
class LevelResultsFile : public GameSaver::RecordFile<LevelResults> {};

}  // namespace Kestrel
