#pragma once

// The declared order of the source folders (src/layers.txt) and the check that holds every include to it.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Kestrel::Testing {

// Reads the order file: one rank per line, lowest first, folders of one rank
// separated by spaces, '#' starting a comment line. A file may include files
// of its own rank and of lower ranks only. Headers of platform libraries
// (SDL, curses) are for front-ends only.
class IncludeOrder {
public:
    // Throws std::runtime_error naming the file when it cannot be read or
    // declares a folder twice.
    static IncludeOrder Read(const std::filesystem::path& orderFile);

    // The declared folder holding a path relative to src/ (the longest
    // declared folder it lies in), or none.
    std::optional<std::string> FolderOf(std::string_view relativePath) const;
    int RankOf(const std::string& folder) const;
    // The declared folders in the order file's order, lowest first.
    std::vector<std::string> Folders() const;

    // Every include under sourceRoot that goes against the order, one line
    // each: "src/FILE:LINE: what is wrong". Files of no declared folder are
    // reported too. Paths are shown relative to sourceRoot's parent.
    std::vector<std::string> Check(const std::filesystem::path& sourceRoot) const;

private:
    struct Folder {
        std::string path;
        int rank;
    };

    void CheckFile(const std::filesystem::path& sourceRoot, const std::filesystem::path& file,
                   std::vector<std::string>& violations) const;

    std::string _orderFileName;
    std::vector<Folder> _folders;
};

}  // namespace Kestrel::Testing
