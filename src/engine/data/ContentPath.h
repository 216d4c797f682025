#pragma once

// Paths inside the content folder, as scene files write them.

#include <optional>
#include <string>
#include <string_view>

namespace Kestrel::Engine {

// Paths in content files name files inside the content folder: relative,
// '/'-separated, without "." or ".." steps. Anything else is refused, so a
// file can never make the loader read outside the folder.
class ContentPath {
public:
    // The path in its one spelling, or nothing when it is not allowed.
    static std::optional<std::string> Normalize(std::string_view path);
};

}  // namespace Kestrel::Engine
