#include "engine/data/DataFile.h"

#include "engine/data/DataError.h"
#include "engine/platform/RegularFile.h"

namespace Kestrel::Engine {

namespace {

// The text of a file that was read; throws DataError, in a data file's
// words, for one that was refused (and, when missingIsFault, for none).
std::optional<std::string> Take(const std::filesystem::path& path, std::size_t maxBytes, bool missingIsFault) {
    RegularFile::Result file = RegularFile::Read(path, maxBytes);
    if (file.IsRead()) return std::move(file.text);
    if (file.outcome == RegularFile::Outcome::Missing && !missingIsFault) return std::nullopt;
    const std::string name = path.string();
    if (!file.kind.empty()) throw DataError(name, "", "not a regular file");
    if (file.tooLargeBytes > 0) throw DataError(name, "", DataFile::TooLarge(file.tooLargeBytes, maxBytes));
    throw DataError(name, "", file.reason);
}

}  // namespace

std::string DataFile::TooLarge(std::size_t bytes, std::size_t maxBytes) {
    std::string reason = "too large (";
    return reason.append(std::to_string(bytes))
        .append(" bytes); a data file has at most ")
        .append(std::to_string(maxBytes))
        .append(" bytes");
}

std::optional<std::string> DataFile::ReadIfPresent(const std::filesystem::path& path, std::size_t maxBytes) {
    return Take(path, maxBytes, /*missingIsFault=*/false);
}

std::string DataFile::Read(const std::filesystem::path& path, std::size_t maxBytes) {
    return *Take(path, maxBytes, /*missingIsFault=*/true);
}

}  // namespace Kestrel::Engine
