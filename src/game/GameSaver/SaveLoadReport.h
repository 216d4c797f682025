// What the store's first read of its record found in the save file and what it did about it, for tools that say so.
#pragma once

#include <filesystem>

#include "game/GameSaver/ReadOutcome.h"

namespace Kestrel::GameSaver {

struct SaveLoadReport {
    ReadOutcome found = ReadOutcome::NoRecord;
    // Where a file that did not decode was kept; empty when none was.
    std::filesystem::path keptAs;
    // A new record was made; whether it reached the file.
    bool newRecord = false;
    bool newRecordWritten = false;
};

}  // namespace Kestrel::GameSaver
