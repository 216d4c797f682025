#pragma once

#include <filesystem>

#include "engine/platform/BuildFlags.h"

namespace Kestrel::Engine {
class AssetRegistry;
}

namespace Kestrel::GameSaver {

// What the save store needs of the running program: the persistent data
// directory, whether this is a development build or the editor, and the
// assets to find "GameSaverSettings" in. The store is static, so the front-end
// (or a test) hands these over once before the store is first used.
class SavePlatform {
public:
    // assets may be null: the store then always uses the code defaults.
    static void Use(std::filesystem::path persistentDataDirectory, Engine::BuildFlags flags,
                    Engine::AssetRegistry* assets = nullptr);

    // The engine's resolved data directory until Use() has been called.
    static const std::filesystem::path& PersistentDataDirectory();
    static const Engine::BuildFlags& Flags();
    // The editor always counts as a development build.
    static bool IsDevelopmentBuild();
    static bool IsEditor();
    static Engine::AssetRegistry* Assets();
};

}  // namespace Kestrel::GameSaver
