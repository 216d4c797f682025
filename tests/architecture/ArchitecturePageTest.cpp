#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "architecture/IncludeOrder.h"
#include "support/TempDirectory.h"

namespace Kestrel::Testing {
namespace {

namespace fs = std::filesystem;

// docs/architecture.md shows the layer order and the order of a frame for a reader; src/layers.txt and
// src/engine/runtime/FrameLoop.h write them. These hold the page to them.

std::string Section(const std::string& page, const std::string& heading) {
    const std::size_t start = page.find("\n## " + heading + "\n");
    if (start == std::string::npos) return "";
    const std::size_t end = page.find("\n## ", start + 1);
    return page.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

std::string Squeezed(std::string text) {
    text = std::regex_replace(text, std::regex(R"(\s+)"), " ");
    return std::regex_replace(text, std::regex(R"(^ | $)"), "");
}

// The items of the first numbered list in a text, each joined onto one line: an item starts with "N. "
// after `prefix` (and spaces) and goes on over the lines of `prefix` and deeper indentation that follow
// it; the list ends at the first other line. The numbers must count up from 1.
std::vector<std::string> NumberedItems(const std::string& text, const std::string& prefix) {
    static const std::regex kItem(R"(^ *(\d+)\. (.*)$)");
    static const std::regex kGoesOn(R"(^ {2,}(\S.*)$)");
    std::vector<std::string> items;
    std::istringstream lines(text);
    std::string line;
    bool inItem = false;
    while (std::getline(lines, line)) {
        std::smatch match;
        const bool prefixed = line.starts_with(prefix);
        const std::string rest = prefixed ? line.substr(prefix.size()) : "";
        if (prefixed && std::regex_match(rest, match, kItem)) {
            EXPECT_EQ(std::stoi(match[1]), static_cast<int>(items.size()) + 1) << line;
            items.push_back(match[2]);
            inItem = true;
        } else if (inItem && prefixed && std::regex_match(rest, match, kGoesOn)) {
            items.back() += " " + match[1].str();
        } else if (inItem) {
            break;
        }
    }
    for (std::string& item : items) item = Squeezed(item);
    return items;
}

// The frame's steps as a reader compares them: the page ends items with ';' or '.', the header not.
std::vector<std::string> WithoutEndPunctuation(std::vector<std::string> items) {
    for (std::string& item : items)
        while (!item.empty() && (item.back() == ';' || item.back() == '.')) item.pop_back();
    return items;
}

// The ranks of an order line such as "engine < tween < frontends, cli, tools", lowest first.
std::vector<std::vector<std::string>> RanksOfOrderLine(const std::string& line) {
    std::vector<std::vector<std::string>> ranks;
    std::istringstream groups(line);
    std::string group;
    while (std::getline(groups, group, '<')) {
        std::vector<std::string> folders;
        std::istringstream names(std::regex_replace(group, std::regex(","), " "));
        std::string name;
        while (names >> name) folders.push_back(name);
        ranks.push_back(folders);
    }
    return ranks;
}

std::vector<std::vector<std::string>> RanksOf(const IncludeOrder& order) {
    std::vector<std::vector<std::string>> ranks;
    for (const std::string& folder : order.Folders()) {
        const auto rank = static_cast<std::size_t>(order.RankOf(folder));
        if (ranks.size() <= rank) ranks.resize(rank + 1);
        ranks[rank].push_back(folder);
    }
    return ranks;
}

class ArchitecturePageTest : public ::testing::Test {
protected:
    const fs::path root{KESTREL_SOURCE_DIR};
    const std::string page = TempDirectory::Read(root / "docs/architecture.md");
    const IncludeOrder order = IncludeOrder::Read(root / "src/layers.txt");
};

TEST_F(ArchitecturePageTest, TheLayerOrderItShowsIsTheOrderFile) {
    const std::string section = Section(page, "What each folder may use");
    ASSERT_NE(section, "");
    // The order is the indented block of the section, folded over its lines.
    std::string shown;
    std::istringstream lines(section);
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with("    ")) shown += " " + line;
    ASSERT_NE(shown, "") << "the section shows no order";

    EXPECT_EQ(RanksOfOrderLine(shown), RanksOf(order)) << Squeezed(shown);
}

TEST_F(ArchitecturePageTest, TheFolderTableHasARowForEveryDeclaredFolderInTheDeclaredOrder) {
    const std::string section = Section(page, "Layers and folders");
    ASSERT_NE(section, "");
    static const std::regex kRow(R"(\n\| `src/([^`]+)` \|)");
    std::vector<std::string> rows;
    for (std::sregex_iterator row(section.begin(), section.end(), kRow), end; row != end; ++row)
        rows.push_back((*row)[1]);

    std::vector<std::string> declared = order.Folders();
    std::vector<std::string> shown = rows;
    std::sort(declared.begin(), declared.end());
    std::sort(shown.begin(), shown.end());
    ASSERT_EQ(shown, declared);
    for (std::size_t i = 1; i < rows.size(); ++i)
        EXPECT_LE(order.RankOf(rows[i - 1]), order.RankOf(rows[i])) << rows[i - 1] << " is shown before " << rows[i];
}

TEST_F(ArchitecturePageTest, TheFrameItDescribesIsTheFrameLoopsStepByStep) {
    const std::string header = TempDirectory::Read(root / "src/engine/runtime/FrameLoop.h");
    const std::vector<std::string> written = NumberedItems(header, "//  ");
    ASSERT_GT(written.size(), 3u) << "FrameLoop.h lists no steps of a frame";

    EXPECT_EQ(WithoutEndPunctuation(NumberedItems(Section(page, "One frame"), "")), written);
}

// The readers above on small texts: a step that is added, dropped or reworded in one place only is told.
TEST(ArchitecturePageReaderTest, NumberedItemsJoinTheirLinesAndEndAtTheFirstOtherLine) {
    const std::string header =
        "// Intro:\n//   1. load the\n//      scene\n//   2. hooks\n// Not a step.\n//      3. nor this\nclass X;\n";
    EXPECT_EQ(NumberedItems(header, "//  "), (std::vector<std::string>{"load the scene", "hooks"}));

    const std::string page = "Text:\n\n1. load the\n   scene;\n2. hooks.\n\nMore text\n";
    EXPECT_EQ(WithoutEndPunctuation(NumberedItems(page, "")), (std::vector<std::string>{"load the scene", "hooks"}));
    EXPECT_NE(WithoutEndPunctuation(NumberedItems("1. load the scene;\n2. hook.\n", "")),
              NumberedItems(header, "//  "));
}

TEST(ArchitecturePageReaderTest, AnOrderLineSplitsIntoRanksAtEachLessThan) {
    EXPECT_EQ(
        RanksOfOrderLine("    engine < tween\n      < game/board < frontends, cli, tools"),
        (std::vector<std::vector<std::string>>{{"engine"}, {"tween"}, {"game/board"}, {"frontends", "cli", "tools"}}));
}

}  // namespace
}  // namespace Kestrel::Testing
