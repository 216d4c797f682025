/*
 * Reads a ranked list of folders and checks the includes of a source tree against it. Reading
 * gives each folder the rank of its line; checking maps both the including file and the included
 * one to their longest matching folder and compares the two ranks. Angle-bracket includes are
 * tested just against the platform header prefixes. Violations are collected as text rather than
 * thrown, while a bad order file throws.
 */
#include "architecture/IncludeOrder.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>

namespace Kestrel::Testing {

namespace {

namespace fs = std::filesystem;

// Platform libraries a front-end wraps; below the front-ends nothing may see them.
constexpr std::array<std::string_view, 3> kPlatformHeaderPrefixes{"SDL", "curses.h", "ncurses"};
constexpr std::string_view kPlatformFolder = "frontends";

// The slash after the folder name is required, so "game/boardroom/Cell.h" is not in "game/board".
// The size test comes first because it keeps the index within the path.
bool IsInFolder(std::string_view path, std::string_view folder) {
    return path.size() > folder.size() && path.starts_with(folder) && path[folder.size()] == '/';
}

// Matching by prefix lets "SDL" cover "SDL2/SDL.h" as well.
bool IsPlatformHeader(std::string_view header) {
    return std::any_of(kPlatformHeaderPrefixes.begin(), kPlatformHeaderPrefixes.end(),
                       [&](std::string_view prefix) { return header.starts_with(prefix); });
}

// Forward slashes and resolved ".." parts make paths comparable with the folder names in the order
// file on any platform.
std::string Generic(const fs::path& path) { return path.lexically_normal().generic_string(); }

}  // namespace

IncludeOrder IncludeOrder::Read(const fs::path& orderFile) {
    std::ifstream in(orderFile);
    if (!in) throw std::runtime_error(orderFile.string() + ": cannot be read");
    IncludeOrder order;
    order._orderFileName = orderFile.filename().string();
    std::string line;
    int rank = 0;
    int lineNumber = 0;
    while (std::getline(in, line)) {
        ++lineNumber;
        // A '#' opens a comment just in the first column; after leading spaces it would be read as
        // a folder name.
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        std::string folder;
        bool any = false;
        while (words >> folder) {
            any = true;
            const bool known = std::any_of(order._folders.begin(), order._folders.end(),
                                           [&](const Folder& f) { return f.path == folder; });
            // A second entry would have no effect, since RankOf returns the first match, so the
            // contradiction is refused here.
            if (known)
                throw std::runtime_error(orderFile.string() + ":" + std::to_string(lineNumber) + ": " + folder +
                                         " is declared twice");
            order._folders.push_back({folder, rank});
        }
        // Blank and comment lines use up no rank: "engine", an empty line, then "game/board
        // game/exits" give the ranks 0, 1 and 1.
        if (any) ++rank;
    }
    return order;
}

// With both "game" and "game/board" declared, "game/board/Cell.h" belongs to "game/board",
// whatever their order in the file.
std::optional<std::string> IncludeOrder::FolderOf(std::string_view relativePath) const {
    const Folder* best = nullptr;
    for (const Folder& folder : _folders)
        if (IsInFolder(relativePath, folder.path) && (!best || folder.path.size() > best->path.size()))
            best = &folder;
    if (!best) return std::nullopt;
    return best->path;
}

// Expects a folder name exactly as declared, not a path inside it; other names throw
// std::logic_error.
int IncludeOrder::RankOf(const std::string& folder) const {
    for (const Folder& f : _folders)
        if (f.path == folder) return f.rank;
    throw std::logic_error(folder + " is not a declared folder");
}

std::vector<std::string> IncludeOrder::Folders() const {
    std::vector<std::string> folders;
    for (const Folder& f : _folders) folders.push_back(f.path);
    return folders;
}

std::vector<std::string> IncludeOrder::Check(const fs::path& sourceRoot) const {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(sourceRoot)) {
        const fs::path& path = entry.path();
        if (entry.is_regular_file() && (path.extension() == ".h" || path.extension() == ".cpp"))
            files.push_back(path);
    }
    // Directory iteration has no specified order, so sorting keeps the report the same from run to
    // run.
    std::sort(files.begin(), files.end());
    std::vector<std::string> violations;
    for (const fs::path& file : files) CheckFile(sourceRoot, file, violations);
    return violations;
}

void IncludeOrder::CheckFile(const fs::path& sourceRoot, const fs::path& file,
                             std::vector<std::string>& violations) const {
    const std::string relative = Generic(fs::relative(file, sourceRoot));
    const std::string shown = Generic(sourceRoot.filename() / relative);
    const std::optional<std::string> folder = FolderOf(relative);
    if (!folder) {
        // Without a folder there is no rank to compare with, so the file is reported once and its
        // includes are not read.
        violations.push_back(shown + ": lies in no folder of " + _orderFileName);
        return;
    }
    const int rank = RankOf(*folder);

    // Anchoring at the line start lets "  #  include" match but not an include named inside a //
    // comment.
    static const std::regex kIncludeLine(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::ifstream in(file);
    std::string line;
    int lineNumber = 0;
    while (std::getline(in, line)) {
        ++lineNumber;
        std::smatch match;
        if (!std::regex_search(line, match, kIncludeLine)) continue;
        const std::string header = match[2];
        const std::string where = shown + ":" + std::to_string(lineNumber) + ": ";
        if (match[1] == "<") {
            if (IsPlatformHeader(header) && *folder != kPlatformFolder)
                violations.push_back(where + *folder + " may not include <" + header + ">: only " +
                                     std::string(kPlatformFolder) + " use platform libraries");
            // Other angle-bracket headers are not ranked, even if their path looks like a declared
            // folder.
            continue;
        }
        // A quoted include names a file beside the includer or under src/.
        const fs::path beside = file.parent_path() / header;
        // In cli/Main.cpp, "Command.h" lies beside the file and becomes "cli/Command.h". Failing
        // that, the text is taken as a path under the source root, and the header need not exist
        // to be judged.
        const std::string target =
            fs::exists(beside) ? Generic(fs::relative(beside, sourceRoot)) : Generic(fs::path(header));
        const std::optional<std::string> used = FolderOf(target);
        if (!used) {
            violations.push_back(where + "\"" + header + "\" is in no folder of " + _orderFileName);
            continue;
        }
        // Equal ranks pass, so folders declared on one line may include each other in both
        // directions.
        if (RankOf(*used) > rank)
            violations.push_back(where + *folder + " may not include \"" + header + "\": " + *used +
                                 " comes after it in " + _orderFileName);
    }
}

}  // namespace Kestrel::Testing
