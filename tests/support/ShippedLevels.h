#pragma once

// The level files the game ships (content/levels/*.json), in play order (by file name).

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace Kestrel::Testing {

inline std::vector<std::string> ShippedLevels() {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(KESTREL_SOURCE_DIR) + "/content/levels"))
        if (entry.path().extension() == ".json") files.push_back(entry.path().string());
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace Kestrel::Testing
