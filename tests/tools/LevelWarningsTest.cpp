#include "tools/LevelWarnings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/board/LevelFileReader.h"

namespace Kestrel::Tools {
namespace {

// Finished by URDLUR; the green exit is used by no solution, and only a
// search through every state the level can reach may say that no vehicle
// ever gets there.
const char* const kAnExitForNoOne = R"({"format": 1, "rows": 3, "columns": 4,
  "exits": [{"cell": [2, 3], "color": "Red", "direction": "Right"},
            {"cell": [0, 0], "color": "Blue", "direction": "Left"},
            {"cell": [2, 0], "color": "Green", "direction": "Left"}],
  "vehicles": [{"cell": [0, 2], "color": "Red"}, {"cell": [1, 1], "color": "Blue"}, {"cell": [1, 2], "color": "Blue"}]})";

std::vector<std::string> Texts(const std::vector<LevelWarning>& warnings) {
    std::vector<std::string> texts;
    for (const LevelWarning& warning : warnings) texts.push_back(warning.place + ": " + warning.text);
    return texts;
}

// With room to search, the warnings are certain; a search that runs out of
// room says what it could not tell instead of passing the level in silence.
TEST(LevelWarningsTest, ASearchThatGivesUpSaysWhatItCouldNotTell) {
    const LevelFile level = LevelFileReader::Parse(kAnExitForNoOne, "level.json");
    struct Case {
        const char* name;
        std::size_t budget;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"room enough", LevelWarnings::kStateBudget, {"/exits/2: no Green vehicle can ever reach this exit"}},
        {"room for a solution only", 29,
         {": whether every exit can be reached is not known: the search gave up after 29 states"}},
        {"no room for a solution", 5,
         {": whether the level can be finished is not known: the search gave up after 5 states"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Texts(LevelWarnings::Find(level, c.budget)), c.expected);
    }
}

}  // namespace
}  // namespace Kestrel::Tools
