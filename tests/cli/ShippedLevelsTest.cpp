/*
 * Runs the command line program over each file that ShippedLevels() lists and checks the levels as
 * one set. The suite setup solves each level once and keeps the answers in a static list, in the
 * order ShippedLevels() gives. The tests read that list: they play the answers back through `sim`,
 * compare the answer lengths along the order, read the level files for names and tuning, and
 * redraw the curve that the docs hold.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "KestrelProcess.h"
#include "support/ShippedLevels.h"

namespace Kestrel::Testing {
namespace {

constexpr std::size_t kAtLeastLevels = 60;
// A level may be easier than the few just before it (a breather), never
// easier than any level this many places or more before it.
constexpr std::size_t kBreatherSpan = 5;
constexpr int kHardestAtLeast = 12;
// The longest slide of a level, at its own travel time per cell.
constexpr double kLongestSlideSeconds = 1.0;

struct Solved {
    std::string file;
    std::string swipes;
};

class ShippedLevelsTest : public ::testing::Test {
protected:
    // GoogleTest calls this once before the first test of the suite, so the costly solving is
    // shared. A failed ASSERT leaves the function at once, and the levels after the failing one
    // are then absent from the list.
    static void SetUpTestSuite() {
        for (const std::string& file : ShippedLevels()) {
            auto result = KestrelProcess::Run("level solve '" + file + "'");
            ASSERT_EQ(result.exitCode, 0) << file << ": " << result.out << result.err;
            // The output starts with the file name and two separator characters, which are
            // skipped; the swipes then run up to the next space. After `x.json` (6 characters)
            // reading starts at index 8.
            const std::string rest = result.out.substr(file.size() + 2);
            solved.push_back({file, rest.substr(0, rest.find(' '))});
        }
    }
    static std::vector<Solved> solved;
};

std::vector<Solved> ShippedLevelsTest::solved;

TEST_F(ShippedLevelsTest, ThereAreEnoughAndEverySolverAnswerPlaysToTheEndInTheGame) {
    EXPECT_GE(solved.size(), kAtLeastLevels);
    for (const Solved& level : solved) {
        auto result = KestrelProcess::Run("sim '" + level.file + "' --swipes " + level.swipes);
        ASSERT_EQ(result.exitCode, 0) << level.file << ": " << result.err;
        auto report = nlohmann::json::parse(result.out);
        EXPECT_EQ(report["complete"], true) << level.file << " with " << level.swipes;
        // `sim` stops counting once a level is complete, so an equal count also shows that the
        // answer has no swipes to spare.
        EXPECT_EQ(report["turns"], level.swipes.size()) << level.file;
    }
}

TEST_F(ShippedLevelsTest, TheFewestSwipesRiseAlongThePlayOrder) {
    ASSERT_FALSE(solved.empty());
    EXPECT_LE(solved.front().swipes.size(), 2u) << solved.front().file;
    std::size_t hardest = 0;
    for (std::size_t i = 0; i < solved.size(); ++i) {
        hardest = std::max(hardest, solved[i].swipes.size());
        // Adding the span to j, not subtracting it from i, keeps the unsigned arithmetic from
        // wrapping for the first levels. For i = 7, j runs from 0 to 2, so levels 3 to 6 may be
        // harder than level 7.
        for (std::size_t j = 0; j + kBreatherSpan <= i; ++j)
            EXPECT_GE(solved[i].swipes.size(), solved[j].swipes.size())
                << solved[i].file << " is easier than " << solved[j].file << ", " << i - j << " levels before it";
    }
    EXPECT_GE(hardest, static_cast<std::size_t>(kHardestAtLeast));
    EXPECT_GE(solved.back().swipes.size(), static_cast<std::size_t>(kHardestAtLeast)) << "the run ends on a hard one";
}

TEST_F(ShippedLevelsTest, EveryLevelHasANameAndItsOwnQuickTuning) {
    std::vector<std::string> names;
    for (const Solved& level : solved) {
        std::ifstream in(level.file);
        const auto json = nlohmann::json::parse(in);
        const std::string name = json.value("name", "");
        EXPECT_FALSE(name.empty()) << level.file;
        // Searching backwards from position 0 can match only at the start, so the word may still
        // occur later in a name.
        EXPECT_EQ(name.rfind("Generated", 0), std::string::npos) << level.file << " keeps its generated name";
        names.push_back(name);
        ASSERT_TRUE(json.contains("tuning")) << level.file;
        // A missing travel time counts as 1.0, which fails the strict limit below for even a
        // single cell, so each level has to set its own.
        const double perCell = json["tuning"].value("travelTime", 1.0);
        // A vehicle crosses at most one cell less than the longer side: on 6 columns that is 5
        // cells, and at 0.15 s each the slide takes 0.75 s.
        const int longest = std::max(json["rows"].get<int>(), json["columns"].get<int>()) - 1;
        EXPECT_LT(perCell * longest, kLongestSlideSeconds) << level.file;
    }
    // Sorting brings equal names next to each other, which is what adjacent_find needs.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end()) << "two levels share a name";
}

// docs/levels.md shows the curve of the levels as they are: redraw it with
// `./run level curve content/levels/*.json > docs/levels-curve.svg`.
TEST_F(ShippedLevelsTest, TheCurveInTheDocsIsTheCurveOfTheShippedLevels) {
    std::string files;
    for (const Solved& level : solved) files += " '" + level.file + "'";
    auto result = KestrelProcess::Run("level curve" + files);
    ASSERT_EQ(result.exitCode, 0) << result.err;
    std::ifstream in(std::string(KESTREL_SOURCE_DIR) + "/docs/levels-curve.svg");
    // The extra parentheses keep this from being parsed as a function declaration. A file that
    // cannot be opened gives an empty string, so the comparison fails.
    const std::string committed((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(result.out, committed);
}

}  // namespace
}  // namespace Kestrel::Testing
