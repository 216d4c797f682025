/*
 * Tells the save code its data directory, build flags and asset registry. Each query checks one
 * shared override first and otherwise falls back to the program's own values or null. Nothing is
 * cached here, so Use and UseProgramDefaults take effect at the next query.
 */
#include "game/GameSaver/SavePlatform.h"

#include <optional>

#include "engine/platform/DataDirectory.h"

namespace Kestrel::GameSaver {

namespace {

struct Chosen {
    std::filesystem::path dataDirectory;
    Engine::BuildFlags flags;
    Engine::AssetRegistry* assets = nullptr;
};

std::optional<Chosen>& Current() {
    static std::optional<Chosen> chosen;
    return chosen;
}

}  // namespace

void SavePlatform::Use(std::filesystem::path persistentDataDirectory, Engine::BuildFlags flags,
                       Engine::AssetRegistry* assets) {
    Current() = Chosen{std::move(persistentDataDirectory), flags, assets};
}

void SavePlatform::UseProgramDefaults() { Current().reset(); }

std::filesystem::path SavePlatform::PersistentDataDirectory() {
    return Current() ? Current()->dataDirectory : Engine::DataDirectory::Resolve();
}

Engine::BuildFlags SavePlatform::Flags() { return Current() ? Current()->flags : Engine::BuildFlags::ForProgram(); }

// An editor counts as a development build even with developmentBuild off.
bool SavePlatform::IsDevelopmentBuild() { return Flags().developmentBuild || Flags().isEditor; }

bool SavePlatform::IsEditor() { return Flags().isEditor; }

// Null without an override, or when Use was given a null registry.
Engine::AssetRegistry* SavePlatform::Assets() { return Current() ? Current()->assets : nullptr; }

}  // namespace Kestrel::GameSaver
