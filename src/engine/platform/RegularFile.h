#pragma once

// Reads a file whole, refusing at once what is not a regular file or is over a size bound.

#include <cstddef>
#include <filesystem>
#include <string>

namespace Kestrel::Engine {

// The one way the game reads a file it did not write in this run (content,
// saves, preferences, the data directory's lock): opened without blocking,
// so a FIFO never waits for a writer; refused unread when it is no regular
// file (a directory, /dev/zero, a socket); refused before reading when it
// says it is larger than the bound, and while reading when it grows past it
// or reports no size (files under /proc). Nothing is thrown.
class RegularFile {
public:
    enum class Outcome {
        Read,     // text holds the whole file
        Missing,  // no such file (nor a directory on the way); reason says which
        Refused,  // reason says why; the file is left as it is
    };

    struct Result {
        Outcome outcome = Outcome::Missing;
        std::string text;
        // "cannot be opened: <the system's reason>", "not a regular file
        // (a FIFO)", "too large (N bytes); at most M bytes are read" or
        // "cannot be read: <the system's reason>".
        std::string reason;
        // For a file that is no regular file, what it is ("a directory", "a FIFO", ...).
        std::string kind;
        int error = 0;  // the system's error number, when that is the reason
        // The size of a file refused as too large (at least what was read of it).
        std::size_t tooLargeBytes = 0;

        bool IsRead() const { return outcome == Outcome::Read; }
    };

    static Result Read(const std::filesystem::path& path, std::size_t maxBytes);

    // The reason Read gives for a file of bytes over the bound.
    static std::string TooLarge(std::size_t bytes, std::size_t maxBytes);
};

}  // namespace Kestrel::Engine
