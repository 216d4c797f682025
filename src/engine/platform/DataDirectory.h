#pragma once

// Where the game keeps what outlives a run (saves, preferences, analytics).

#include <filesystem>
#include <optional>

namespace Kestrel::Engine {

// Where the game keeps what outlives a run (saves, preferences, analytics).
// An explicit choice wins; then the program's --data-dir option; then
// KESTREL_DATA_DIR; then $XDG_DATA_HOME/kestrel; then ~/.local/share/kestrel.
class DataDirectory {
public:
    static std::filesystem::path Resolve(const std::optional<std::filesystem::path>& explicitChoice = std::nullopt);

    // The program's --data-dir option, set once at start-up so that code far
    // from the command line (the save store) resolves the same directory.
    static void SetProgramChoice(std::optional<std::filesystem::path> directory);
    static const std::optional<std::filesystem::path>& ProgramChoice();
};

}  // namespace Kestrel::Engine
