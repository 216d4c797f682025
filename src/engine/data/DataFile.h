#pragma once

// Reads a data file whole, refusing at once what no data file can be.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace Kestrel::Engine {

// Reads only regular files, and only up to a size bound, so that a device
// (/dev/zero, /dev/urandom), a FIFO or a huge file is refused without
// filling memory or waiting for ever (through RegularFile).
class DataFile {
public:
    // No level, scene, template or data asset comes near this; a file this
    // large is a slip (or an attack), not content.
    static constexpr std::size_t kMaxBytes = 4 * 1024 * 1024;

    // The whole text of the file. Throws DataError with the file and no
    // place: "cannot be opened: <the system's reason>", "not a regular
    // file", "too large (N bytes); a data file has at most M bytes" or
    // "cannot be read: <the system's reason>".
    static std::string Read(const std::filesystem::path& path, std::size_t maxBytes = kMaxBytes);
    // The same, but nothing when there is no such file (nor a directory on
    // the way): content that may be absent.
    static std::optional<std::string> ReadIfPresent(const std::filesystem::path& path,
                                                    std::size_t maxBytes = kMaxBytes);

    // The reason Read gives for a file of bytes, for readers handed a text
    // that did not come through Read.
    static std::string TooLarge(std::size_t bytes, std::size_t maxBytes = kMaxBytes);
};

}  // namespace Kestrel::Engine
