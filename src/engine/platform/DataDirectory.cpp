#include "engine/platform/DataDirectory.h"

#include <cstdlib>

namespace Kestrel::Engine {

namespace {

std::optional<std::filesystem::path> FromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return std::nullopt;
    return std::filesystem::path(value);
}

}  // namespace

std::filesystem::path DataDirectory::Resolve(const std::optional<std::filesystem::path>& explicitChoice) {
    if (explicitChoice && !explicitChoice->empty()) return *explicitChoice;
    if (auto dir = FromEnvironment("KESTREL_DATA_DIR")) return *dir;
    if (auto xdg = FromEnvironment("XDG_DATA_HOME")) return *xdg / "kestrel";
    if (auto home = FromEnvironment("HOME")) return *home / ".local" / "share" / "kestrel";
    return std::filesystem::current_path() / ".kestrel";
}

}  // namespace Kestrel::Engine
