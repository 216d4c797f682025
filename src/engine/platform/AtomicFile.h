#pragma once

// Whole-file writes that leave either the old or the new content, never a mix.

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/CallbackList.h"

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

    // Raised with the file's path after each successful Write. A platform
    // whose file system needs one more step to keep what was written (the
    // browser copies its data directory to persistent storage) listens here.
    static CallbackList<const std::filesystem::path&>& OnWritten();
};

}  // namespace Kestrel::Engine
