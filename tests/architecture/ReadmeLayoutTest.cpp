/*
 * Compares the layout table in the README with the folders on disk and with the declared source
 * folders. Each row's folder must exist, and the row for the game's subsystems is expanded into
 * the names it lists. Those names are gathered so that the declared game folders can be looked up
 * among them afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <string>

#include "architecture/IncludeOrder.h"
#include "support/TempDirectory.h"

namespace Kestrel::Testing {
namespace {

// The README's layout table names folders a newcomer will look for.
TEST(ReadmeLayoutTest, EveryFolderTheLayoutTableNamesExists) {
    const std::filesystem::path root(KESTREL_SOURCE_DIR);
    const std::string readme = TempDirectory::Read(root / "README.md");
    const std::size_t start = readme.find("## Layout");
    ASSERT_NE(start, std::string::npos);
    // The section runs up to the next heading of the same level, or to the end of the page when it
    // is the last.
    const std::string layout = readme.substr(start, readme.find("\n## ", start + 1) - start);

    // The second group stops before the newline, because the next row's match has to begin with
    // it.
    static const std::regex kRow(R"(\n\| `([^`]+)` \|([^\n]*))");
    static const std::regex kGameFolder(R"(`(\w+)`)");
    int rows = 0;
    std::set<std::string> gameFolders;
    for (std::sregex_iterator row(layout.begin(), layout.end(), kRow), end; row != end; ++row, ++rows) {
        std::string folder = (*row)[1];
        // This row holds a placeholder instead of a real path, so the backticked names in the rest
        // of the row are checked in its place.
        if (folder == "src/game/<subsystem>") {
            const std::string names = (*row)[2];
            for (std::sregex_iterator name(names.begin(), names.end(), kGameFolder); name != end; ++name) {
                EXPECT_TRUE(std::filesystem::is_directory(root / "src/game" / (*name)[1].str())) << (*name)[1];
                gameFolders.insert("game/" + (*name)[1].str());
            }
            continue;
        }
        EXPECT_TRUE(std::filesystem::is_directory(root / folder)) << folder;
    }
    // Guards against a reformatted table that the pattern no longer matches, which would leave the
    // loop with nothing to check.
    EXPECT_GT(rows, 5);

    // The game's row names every game folder src/layers.txt declares.
    for (const std::string& declared : IncludeOrder::Read(root / "src/layers.txt").Folders())
        EXPECT_TRUE(!declared.starts_with("game/") || gameFolders.contains(declared)) << declared;
}

}  // namespace
}  // namespace Kestrel::Testing
