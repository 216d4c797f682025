/*
 * Walks a path step by step and rebuilds it, giving nothing at the first refused step.
 */
#include "engine/data/ContentPath.h"

namespace Kestrel::Engine {

std::optional<std::string> ContentPath::Normalize(std::string_view path) {
    if (path.empty() || path.front() == '/') return std::nullopt;
    std::string normal;
    std::size_t start = 0;
    // Also runs when start equals the size, so "a/" yields an empty last step and is refused.
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view step = path.substr(start, end - start);
        if (step.empty() || step == "." || step == "..") return std::nullopt;
        for (char c : step)
            if (c == '\\' || c == ':' || static_cast<unsigned char>(c) < 0x20) return std::nullopt;
        if (!normal.empty()) normal += '/';
        normal += step;
        start = end + 1;
    }
    return normal;
}

}  // namespace Kestrel::Engine
