// The stars a finish earns, the best results kept per level, and the results
// file beside the progress record.

#include "game/levels/LevelResults.h"

#include <gtest/gtest.h>

#include "../GameSaver/SaveDirectoryFixture.h"
#include "game/levels/GameSaver.h"
#include "game/levels/LevelResultsFile.h"
#include "game/levels/SaveGame.h"
#include "game/levels/StarRating.h"

namespace Kestrel {
namespace {

// Par or fewer moves give three stars, up to one and a half times par gives two, and more gives
// one. At par 10, 15 moves still reach two stars and 16 do not. Odd pars show that the limit is
// not rounded up: par 3 allows 4 moves but not 5, and par 1 goes straight from three stars at 1
// move to one star at 2.
TEST(StarRatingTest, ThreeAtParTwoWithinHalfAgainOneOtherwise) {
    struct Case {
        int moves, par, stars;
    };
    for (const Case& c : {Case{2, 2, 3}, Case{1, 2, 3}, Case{3, 2, 2}, Case{4, 2, 1}, Case{15, 10, 2}, Case{16, 10, 1},
                          Case{2, 1, 1}, Case{1, 1, 3}, Case{4, 3, 2}, Case{5, 3, 1}}) {
        SCOPED_TRACE(std::to_string(c.moves) + " moves, par " + std::to_string(c.par));
        EXPECT_EQ(StarRating::Of(c.moves, c.par), c.stars);
    }
}

// The stored pair goes from {2, 5} to {2, 4} to {3, 4}, so it can describe a result that no single
// finish achieved. Keep returns true when either number improved and false when nothing changed. A
// level without a result reads as nullopt, not as zero stars.
TEST(LevelResultsTest, KeepHoldsTheBestStarsAndTheFewestMovesEachOnItsOwn) {
    LevelResults results;
    EXPECT_TRUE(results.Keep("01-first-drive", 2, 5));
    EXPECT_FALSE(results.Keep("01-first-drive", 1, 9));  // worse in both: nothing changes
    EXPECT_TRUE(results.Keep("01-first-drive", 1, 4));   // fewer moves, fewer stars
    EXPECT_TRUE(results.Keep("01-first-drive", 3, 6));
    EXPECT_EQ(results.Of("01-first-drive"), (LevelResults::Best{3, 4}));
    EXPECT_EQ(results.Of("02-straight-out"), std::nullopt);
}

// Each text is well-formed JSON, so parse succeeds and the refusal has to come from the conversion
// in get_to. The count 99999999999 does not fit 32 bits: cut down it would become 1215752191, a
// believable number of moves, so the range has to be checked before narrowing.
TEST(LevelResultsTest, AFileWithAFaultyMemberIsRefusedNamingIt) {
    struct Case {
        const char* text;
        const char* said;
    };
    for (const Case& c : {Case{R"([1])", "a JSON object"},
                          Case{R"({"levels": []})", "/levels is not an object"},
                          Case{R"({"levels": {"a": {"stars": 4, "moves": 1}}})", "/levels/a/stars 4 is out of range"},
                          Case{R"({"levels": {"a": {"stars": 0, "moves": 1}}})", "/levels/a/stars 0 is out of range"},
                          Case{R"({"levels": {"a": {"stars": 1, "moves": -1}}})", "/levels/a/moves -1 is out of range"},
                          Case{R"({"levels": {"a": {"stars": 1, "moves": 99999999999}}})", "out of range"},
                          Case{R"({"levels": {"a": {"stars": 1}}})", "/levels/a has no moves"},
                          Case{R"({"levels": {"a": {"stars": "3", "moves": 1}}})", "/levels/a/stars is not an integer"},
                          Case{R"({"endingShown": 1})", "/endingShown is not true or false"}}) {
        SCOPED_TRACE(c.text);
        LevelResults results;
        try {
            nlohmann::ordered_json::parse(c.text).get_to(results);
            // ADD_FAILURE records the failure without leaving the loop, so the remaining cases
            // still run.
            ADD_FAILURE() << "accepted";
        } catch (const std::exception& refused) {
            EXPECT_NE(std::string(refused.what()).find(c.said), std::string::npos) << refused.what();
        }
    }
}

class LevelResultsFileTest : public GameSaver::Testing::SaveDirectoryFixture {};

TEST_F(LevelResultsFileTest, ResultsLiveInAFileOfTheirOwnAndSurviveANewProcess) {
    // Saving first gives the progress file its bytes, which are compared below to show that
    // keeping results leaves that file alone.
    GameSaver::GameSaver::Save();  // the progress record's file, as the game makes it
    const std::string record = ReadBytes(SaveFile());
    LevelResultsFile::Record().Keep("03-mind-the-hole", 2, 7);
    LevelResultsFile::Record().endingShown = true;
    // The steps below depend on this write having succeeded, hence ASSERT and not EXPECT.
    ASSERT_TRUE(LevelResultsFile::Changed());
    EXPECT_EQ(LevelResultsFile::Path(), SavesDirectory() / "Results.json");
    EXPECT_EQ(ReadBytes(SaveFile()), record);
    // A copy, not a reference: the record in memory is forgotten next, and the reloaded one needs
    // something independent to be compared with.
    const LevelResults written = LevelResultsFile::Record();

    GameSaver::GameSaverBase::ForgetEverything();  // a new process
    UseBuild(Engine::BuildFlags{});
    EXPECT_EQ(LevelResultsFile::Record(), written);
}

// A damaged file is kept aside and play goes on with no results.
TEST_F(LevelResultsFileTest, ADamagedFileIsKeptAsideAndANewRecordReplacesIt) {
    UseDevelopmentBuild();  // plain text
    // The text parses, but 9 stars is outside 1 to 3. A file with impossible values is therefore
    // treated as damaged, just like one that cannot be read.
    WriteBytes(SavesDirectory() / "Results.json", R"({"levels": {"a": {"stars": 9, "moves": 1}}})");
    Engine::LogCapture log;
    // This first call to Record loads the file, sets it aside and writes the new one, so both byte
    // checks have to come after it.
    EXPECT_EQ(LevelResultsFile::Record(), LevelResults{});
    EXPECT_EQ(ReadBytes(SavesDirectory() / "Results.json.damaged"), R"({"levels": {"a": {"stars": 9, "moves": 1}}})");
    EXPECT_EQ(ReadBytes(SavesDirectory() / "Results.json"), R"({"levels":{},"endingShown":false})");
}

}  // namespace
}  // namespace Kestrel
