/*
 * Turns the quoted includes under a source folder into a graph of classes and reports the groups
 * that include one another. A first walk over the tree gives each class a node, so the second
 * pass, which reads the lines, can tell the tree's own classes from outside names. A depth-first
 * search then splits the graph into groups, and those of two or more classes become the sorted
 * result.
 */
#include "architecture/IncludeCircles.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>

namespace Kestrel::Testing {

namespace fs = std::filesystem;

namespace {

// Both data/Writer.h and data/Writer.cpp become "data/Writer", so the includes of the two files
// land on one node.
std::string ClassOf(const fs::path& relative) {
    return fs::path(relative).replace_extension().lexically_normal().generic_string();
}

}  // namespace

std::vector<std::string> IncludeCircles::Find(const fs::path& sourceRoot) {
    std::map<std::string, std::set<std::string>> uses;
    std::vector<std::pair<std::string, fs::path>> files;
    for (const auto& entry : fs::recursive_directory_iterator(sourceRoot)) {
        const fs::path& path = entry.path();
        if (!entry.is_regular_file() || (path.extension() != ".h" && path.extension() != ".cpp")) continue;
        const std::string name = ClassOf(fs::relative(path, sourceRoot));
        // The bare lookup inserts an empty set, so a class without includes still counts as known
        // in the second pass.
        uses[name];
        files.emplace_back(name, path);
    }
    static const std::regex kQuotedInclude(R"re(^\s*#\s*include\s*"([^"]+)")re");
    for (const auto& [name, path] : files) {
        std::ifstream in(path);
        for (std::string line; std::getline(in, line);) {
            std::smatch match;
            if (!std::regex_search(line, match, kQuotedInclude)) continue;
            const fs::path beside = path.parent_path() / match[1].str();
            const std::string used =
                ClassOf(fs::exists(beside) ? fs::relative(beside, sourceRoot) : fs::path(match[1].str()));
            // A source including its own header adds no edge, and a target not found by the walk
            // is dropped.
            if (used != name && uses.contains(used)) uses[name].insert(used);
        }
    }

    // Tarjan's strongly connected components; a component of more than one
    // class is a circle.
    std::map<std::string, int> index;
    // The lowest visit number a class is known to reach among those still on the stack.
    std::map<std::string, int> low;
    std::vector<std::string> stack;
    std::set<std::string> onStack;
    std::vector<std::string> circles;
    int visited = 0;
    std::function<void(const std::string&)> visit = [&](const std::string& name) {
        index[name] = visited;
        low[name] = visited++;
        stack.push_back(name);
        onStack.insert(name);
        for (const std::string& used : uses[name]) {
            if (!index.contains(used)) {
                visit(used);
                low[name] = std::min(low[name], low[used]);
            } else if (onStack.contains(used)) {
                // A class already popped belongs to a finished group, so its number must not lower
                // this one.
                low[name] = std::min(low[name], index[used]);
            }
        }
        // Equal numbers mark the first visited class of a group; the rest of its group lies above
        // it on the stack. With Library visited as 0 and Writer as 1, Writer's include of Library
        // lowers it to 0, so both are popped together at Library.
        if (low[name] != index[name]) return;
        std::vector<std::string> members;
        std::string member;
        do {
            member = stack.back();
            stack.pop_back();
            onStack.erase(member);
            members.push_back(member);
        } while (member != name);
        if (members.size() < 2) return;
        std::sort(members.begin(), members.end());
        std::string circle;
        for (const std::string& m : members) circle += (circle.empty() ? "" : " <-> ") + m;
        circles.push_back(circle);
    };
    for (const auto& [name, used] : uses)
        if (!index.contains(name)) visit(name);
    std::sort(circles.begin(), circles.end());
    return circles;
}

}  // namespace Kestrel::Testing
