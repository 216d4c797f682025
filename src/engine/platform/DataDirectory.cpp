/*
 * Picks the data directory by trying sources in a fixed order and taking the first usable one. The
 * program's choice lives in one function-local static, which Resolve() reads on each call, so it
 * must be set before the first caller resolves. Nothing here creates the directory or checks that
 * it exists.
 */
#include "engine/platform/DataDirectory.h"

#include <cstdlib>

namespace Kestrel::Engine {

namespace {

std::optional<std::filesystem::path> FromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    // A variable set to nothing counts as not set, so the search goes on.
    if (value == nullptr || *value == '\0') return std::nullopt;
    return std::filesystem::path(value);
}

std::optional<std::filesystem::path>& StoredProgramChoice() {
    static std::optional<std::filesystem::path> choice;
    return choice;
}

}  // namespace

std::filesystem::path DataDirectory::Resolve(const std::optional<std::filesystem::path>& explicitChoice) {
    if (explicitChoice && !explicitChoice->empty()) return *explicitChoice;
    if (auto& program = ProgramChoice(); program && !program->empty()) return *program;
    // Taken exactly as given, even if relative, while the shared locations below get a kestrel
    // folder of their own: XDG_DATA_HOME=/data gives /data/kestrel.
    if (auto dir = FromEnvironment("KESTREL_DATA_DIR")) return *dir;
    // The base-directory convention says a relative XDG_DATA_HOME is invalid
    // and must be ignored (it would move the saves with the working directory).
    if (auto xdg = FromEnvironment("XDG_DATA_HOME"); xdg && xdg->is_absolute()) return *xdg / "kestrel";
    if (auto home = FromEnvironment("HOME")) return *home / ".local" / "share" / "kestrel";
    std::error_code error;
    const auto here = std::filesystem::current_path(error);
    // If even the working directory cannot be read, a relative path is the last resort.
    return error ? std::filesystem::path(".kestrel") : here / ".kestrel";
}

void DataDirectory::SetProgramChoice(std::optional<std::filesystem::path> directory) {
    StoredProgramChoice() = std::move(directory);
}

const std::optional<std::filesystem::path>& DataDirectory::ProgramChoice() { return StoredProgramChoice(); }

}  // namespace Kestrel::Engine
