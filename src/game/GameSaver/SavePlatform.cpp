#include "game/GameSaver/SavePlatform.h"

#include <optional>

#include "engine/platform/DataDirectory.h"

namespace Kestrel::GameSaver {

namespace {

struct Environment {
    std::optional<std::filesystem::path> dataDirectory;
    Engine::BuildFlags flags;
    Engine::AssetRegistry* assets = nullptr;
};

Environment& Current() {
    static Environment environment;
    return environment;
}

}  // namespace

void SavePlatform::Use(std::filesystem::path persistentDataDirectory, Engine::BuildFlags flags,
                       Engine::AssetRegistry* assets) {
    Current() = Environment{std::move(persistentDataDirectory), flags, assets};
}

const std::filesystem::path& SavePlatform::PersistentDataDirectory() {
    auto& directory = Current().dataDirectory;
    if (!directory) directory = Engine::DataDirectory::Resolve();
    return *directory;
}

const Engine::BuildFlags& SavePlatform::Flags() { return Current().flags; }

bool SavePlatform::IsDevelopmentBuild() { return Flags().developmentBuild || Flags().isEditor; }

bool SavePlatform::IsEditor() { return Flags().isEditor; }

Engine::AssetRegistry* SavePlatform::Assets() { return Current().assets; }

}  // namespace Kestrel::GameSaver
