#pragma once

#include <filesystem>
#include <optional>

namespace Kestrel::Engine {

// Where the game keeps what outlives a run (saves, preferences, analytics).
// An explicit choice (the --data-dir option) wins; then KESTREL_DATA_DIR;
// then $XDG_DATA_HOME/kestrel; then ~/.local/share/kestrel.
class DataDirectory {
public:
    static std::filesystem::path Resolve(const std::optional<std::filesystem::path>& explicitChoice = std::nullopt);
};

}  // namespace Kestrel::Engine
