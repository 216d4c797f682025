#pragma once

// Whole-file writes that leave either the old or the new content, never a mix.

#include <filesystem>
#include <string>
#include <string_view>

namespace Kestrel::Engine {

// Replaces a file so that a crash or power loss leaves either the old or the
// new content, never a mix: write a temporary file beside it, flush it to
// disk, rename it over the old one.
class AtomicFile {
public:
    // The temporary file is <file> + kTemporaryInfix + the writer's process id.
    static constexpr std::string_view kTemporaryInfix = ".tmp-";

    // Creates missing parent directories. On failure answers false and says why.
    static bool Write(const std::filesystem::path& file, std::string_view content, std::string* error = nullptr);
};

}  // namespace Kestrel::Engine
