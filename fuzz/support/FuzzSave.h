#pragma once

// The save file fuzz targets: the input is the save file the game finds at
// start, read through the game's own store, in a development build (plain
// text) or a release build (scrambled). Whatever the bytes, reading must give
// a record without a crash, a leak or undefined behaviour, and the record the
// store then writes must read back the same.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "game/GameSaver/SavePlatform.h"
#include "game/levels/GameSaver.h"
#include "support/FuzzGame.h"

namespace Kestrel::Fuzz {

inline int ReadSaveFile(const std::uint8_t* data, std::size_t size, bool releaseBuild) {
    using Store = GameSaver::GameSaver;
    const std::filesystem::path directory = ScratchDirectory() / (releaseBuild ? "release" : "development");
    GameSaver::GameSaverBase::ForgetEverything();
    GameSaver::SavePlatform::Use(directory, Engine::BuildFlags{!releaseBuild, false});
    const std::filesystem::path file = GameSaver::GameSaverBase::Settings().SavePath();
    std::filesystem::remove_all(directory);
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    SaveGame& save = Store::Save();
    save.Attempts += 1;
    Store::SaveChanged();
    const SaveGame written = save;
    GameSaver::GameSaverBase::ForgetEverything();
    GameSaver::SavePlatform::Use(directory, Engine::BuildFlags{!releaseBuild, false});
    if (!(Store::Save() == written)) std::abort();
    GameSaver::GameSaverBase::ForgetEverything();
    return 0;
}

}  // namespace Kestrel::Fuzz
