#pragma once

// What the save store needs of the running program.

#include <filesystem>

#include "engine/platform/BuildFlags.h"

namespace Kestrel::Engine {
class AssetRegistry;
}

namespace Kestrel::GameSaver {

// What the save store needs of the running program: the persistent data
// directory, whether this is a development build or the editor, and the
// assets to find "GameSaverSettings" in. Until Use() is called these are the
// program's own choices (--data-dir, --dev) and no assets; a front-end that
// owns a frame loop, or a test, hands over its own.
class SavePlatform {
public:
    // assets may be null: the store then always uses the code defaults.
    static void Use(std::filesystem::path persistentDataDirectory, Engine::BuildFlags flags,
                    Engine::AssetRegistry* assets = nullptr);
    // Back to the program's choices.
    static void UseProgramDefaults();

    static std::filesystem::path PersistentDataDirectory();
    static Engine::BuildFlags Flags();
    // The editor always counts as a development build.
    static bool IsDevelopmentBuild();
    static bool IsEditor();
    static Engine::AssetRegistry* Assets();
};

}  // namespace Kestrel::GameSaver
