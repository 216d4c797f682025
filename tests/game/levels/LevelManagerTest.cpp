#include "game/levels/LevelManager.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "game/levels/LevelManagerFixture.h"

namespace Kestrel {
namespace {

using Testing::LevelManagerFixture;
using Json = nlohmann::json;

class LevelManagerTest : public LevelManagerFixture {};

TEST_F(LevelManagerTest, NewPlayerGetsAResetRecordAndTheTutorialWithoutAReport) {
    Record().Seed = 77;
    Record().Index = 4;
    LevelManager::SetAttempts(5);
    StartGame();
    EXPECT_EQ(loop.Loop().ActiveSceneName(), "Tutorial");
    EXPECT_EQ(Stored(), (SaveGame{0, 1, false, 0, 0, 0, 77}));
    EXPECT_TRUE(Events().empty());
    EXPECT_TRUE(analytics.Service().Buffered().empty());
    EXPECT_EQ(levelChanges, 0);
    EXPECT_EQ(LevelManager::Attempts(), 5);  // the counters keep their values
    EXPECT_EQ(LevelManager::CurrentConfigLevel(), 0);
}

TEST_F(LevelManagerTest, FirstLevelAfterTheTutorialIsLevelNumberOne) {
    LevelManager* manager = StartGame();
    Record().Tutorial = true;  // what the tutorial does when it is done
    GameSaver::GameSaver::SaveChanged();
    manager->LoadLevel(0);
    EXPECT_EQ(ActiveScene(), "Level 1");
    auto events = Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["name"], "level_start");
    EXPECT_EQ(events[0]["parameters"]["level_number"], 1);
    EXPECT_EQ(events[0]["parameters"]["level_name"], "Level 1");
    EXPECT_EQ(events[0]["parameters"]["level_count"], 2);
}

TEST_F(LevelManagerTest, ResumedStartCountsAnAttemptAndLoadsTheSavedLevel) {
    ReturningPlayer(4, 7, 3, 3);
    StartGame();
    EXPECT_EQ(loop.Loop().ActiveSceneName(), "Level 4");
    EXPECT_EQ(Stored(), (SaveGame{4, 8, true, 3, 3, 0, 123}));
    EXPECT_EQ(LevelManager::CurrentConfigLevel(), 4);
    EXPECT_EQ(LevelManager::Attempts(), 7);
    EXPECT_EQ(LevelManager::LevelIndex(), 3);
    EXPECT_EQ(levelChanges, 1);
    auto events = Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["parameters"],
              Json::parse(R"({"level_number":5,"level_name":"Level 4","level_count":13,"level_diff":"normal",)"
                          R"("level_loop":0,"level_random":false,"level_type":"normal","game_mode":"normal"})"));
}

TEST_F(LevelManagerTest, LevelChangedIsRaisedWhileTheOldSceneIsStillThere) {
    ReturningPlayer(0, 1, 0, 0);
    LevelManager* manager = StartGame();
    std::string sceneWhenRaised;
    manager->onLevelChanged.Subscribe([&] { sceneWhenRaised = loop.Loop().ActiveSceneName(); });
    manager->LoadLevel(2);
    EXPECT_EQ(sceneWhenRaised, "Level 1");
    EXPECT_EQ(Stored().LevelIndex, 2);
    EXPECT_EQ(ActiveScene(), "Level 3");
}

// The first pass is the authored order; finishing its last level moves on to
// the first entry of the first shuffled pass.
TEST_F(LevelManagerTest, FinishingAdvancesAlongTheSequence) {
    const auto sequence = Sequence();
    ReturningPlayer(2, 3, 0, 0);
    LevelManager* manager = StartGame();
    for (int index = 0; index < 7; ++index) {
        const int next = sequence[static_cast<std::size_t>(index + 1)];
        manager->LoadNext();
        SaveGame stored = Stored();
        EXPECT_EQ(stored.Index, index + 1);
        EXPECT_EQ(stored.LevelIndex, next) << "after index " << index;
        EXPECT_EQ(stored.DisplayLevel, 3 + index);
        EXPECT_EQ(stored.CycleIndex, 0);
        EXPECT_EQ(ActiveScene(), "Level " + std::to_string(next + 1));
    }
    EXPECT_EQ(Stored().LevelIndex, sequence[7]);
    EXPECT_EQ(sequence[5], 4);  // with seed 123 the shuffled pass starts with the last level
}

TEST_F(LevelManagerTest, FinishReportsTheLevelJustPlayedAndItsWholeSeconds) {
    ReturningPlayer(2, 3, 1, 1);
    LevelManager* manager = StartGame();
    loop.Seconds(2.9f);
    manager->LoadNext();
    auto events = Events();
    ASSERT_EQ(events.size(), 3u);  // start, finish, start of the next
    EXPECT_EQ(events[1]["name"], "level_finish");
    EXPECT_EQ(events[1]["parameters"],
              Json::parse(R"({"level_number":3,"level_name":"Level 2","level_count":7,"level_diff":"normal",)"
                          R"("level_loop":0,"level_random":false,"level_type":"normal","game_mode":"normal",)"
                          R"("result":"win","time":2,"progress":100})"));
    EXPECT_EQ(events[2]["parameters"]["level_number"], 4);
    EXPECT_EQ(events[2]["parameters"]["level_name"], "Level 3");
}

TEST_F(LevelManagerTest, FirstRestartAfterAResumedStartKeepsTheAttemptsThenEachRaisesThem) {
    ReturningPlayer(1, 7, 2, 2);
    LevelManager* manager = StartGame();
    EXPECT_EQ(Stored().Attempts, 8);
    manager->ReloadCurrentLevel();
    EXPECT_EQ(Stored().Attempts, 8);
    EXPECT_EQ(ActiveScene(), "Level 3");
    manager->ReloadCurrentLevel();
    EXPECT_EQ(Stored().Attempts, 9);
    EXPECT_EQ(LevelManager::Attempts(), 9);
    EXPECT_EQ(ActiveScene(), "Level 3");
    auto events = Events();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[2]["parameters"]["level_count"], 2 + 9);
}

// With 5 levels and 20 cycles the sequence holds 100 entries. Finishing the
// last one starts again at the beginning, marked as a later cycle.
TEST_F(LevelManagerTest, UsedUpSequenceStartsAgainAtTheBeginningAsARandomLoop) {
    const auto sequence = Sequence();
    ASSERT_EQ(sequence.size(), 100u);
    ReturningPlayer(98, 1, 99, sequence[99]);
    LevelManager* manager = StartGame();
    manager->LoadNext();
    EXPECT_EQ(Stored(), (SaveGame{99, 2, true, 0, 0, 1, 123}));
    EXPECT_EQ(LevelManager::LevelIndex(), 0);
    EXPECT_EQ(ActiveScene(), "Level 1");

    auto events = Events();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[1]["parameters"]["level_name"], "Level " + std::to_string(sequence[99] + 1));
    EXPECT_EQ(events[1]["parameters"]["level_random"], false);
    // The record still says -1 when this start is reported; the name is that
    // of the entry being loaded.
    EXPECT_EQ(events[2]["parameters"]["level_name"], "Level 1");
    EXPECT_EQ(events[2]["parameters"]["level_loop"], 1);
    EXPECT_EQ(events[2]["parameters"]["level_random"], true);

    manager->LoadNext();
    EXPECT_EQ(Stored(), (SaveGame{100, 2, true, 1, 1, 1, 123}));
    EXPECT_EQ(Events().back()["parameters"]["level_random"], true);
}

TEST_F(LevelManagerTest, LevelReportedAtAnIndexOutsideTheContainerNamesAClampedEntry) {
    ReturningPlayer(0, 1, 0, -1);  // left in the file by a run that stopped at the end of the sequence
    StartGame();
    EXPECT_EQ(loop.Loop().ActiveSceneName(), "Level 1");
    auto events = Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["parameters"]["level_name"], "Level 1");
}

TEST_F(LevelManagerTest, LoadPrevLoadsThePreviousPositionAndKeepsTheRecordsIndex) {
    ReturningPlayer(3, 1, 3, 3);
    LevelManager* manager = StartGame();
    manager->LoadPrev();
    EXPECT_EQ(ActiveScene(), "Level 3");
    EXPECT_EQ(Stored().Index, 3);
    EXPECT_EQ(Stored().LevelIndex, 2);
}

// There is no position before the first: it answers as the first.
TEST_F(LevelManagerTest, LoadPrevAtTheFirstPositionLoadsTheFirstLevel) {
    ReturningPlayer(0, 1, 0, 2);
    LevelManager* manager = StartGame();
    EXPECT_EQ(loop.Loop().ActiveSceneName(), "Level 3");
    Engine::LogCapture log;
    manager->LoadPrev();
    EXPECT_EQ(ActiveScene(), "Level 1");
    EXPECT_EQ(Stored().Index, 0);
    EXPECT_EQ(Stored().LevelIndex, 0);
    EXPECT_TRUE(log.Entries().empty());
}

// The sequence is made on first use and kept even when the container
// changes; Test() rebuilds it. Position 5 is the first shuffled entry over five
// levels but still the authored pass over six.
class SequenceLifeTest : public LevelManagerFixture {
protected:
    int LevelAtPositionFiveAfterGrowing(bool rebuild) {
        ReturningPlayer(0, 1, 3, 3);
        LevelManager* manager = StartGame();
        manager->LoadNext();  // makes the sequence over five levels
        std::vector<SceneFieldProperty::SceneField> six(container->Levels());
        six.emplace_back("Level 6");
        container->SetLevels(six);
        loop.Loop().Scenes().Add("Level 6", [](Engine::Scene&) { return true; });
        if (rebuild) manager->Test();
        loop.Frames(1);  // the next level is shown before the one after it is asked for
        manager->LoadNext();
        return Stored().LevelIndex;
    }
};

TEST_F(SequenceLifeTest, KeptForTheManagersLife) { EXPECT_EQ(LevelAtPositionFiveAfterGrowing(false), Sequence()[5]); }

TEST_F(SequenceLifeTest, RebuiltByTest) { EXPECT_EQ(LevelAtPositionFiveAfterGrowing(true), 5); }

// Nothing to play: the start and a finish log the refusal and load nothing,
// and no level start is reported for a level that never loaded.
TEST_F(LevelManagerTest, EmptyContainerLoadsNothingAndReportsNoStart) {
    ReturningPlayer(0, 1, 0, 0);
    container->SetLevels({});
    Engine::LogCapture log;
    LevelManager* manager = StartGame();
    EXPECT_EQ(loop.Loop().ActiveSceneName(), "Boot");
    manager->LoadNext();
    EXPECT_EQ(ActiveScene(), "Boot");
    EXPECT_EQ(log.Messages(Engine::LogLevel::Error),
              (std::vector<std::string>{"Level 0 was not loaded: the level container Levels/Main holds no levels",
                                        "Level 0 was not loaded: the level container Levels/Main holds no levels"}));
    for (auto& event : Events()) EXPECT_NE(event["name"], "level_start");
    EXPECT_EQ(levelChanges, 0);
}

// A manager whose finish leaves the record at a chosen level, so that LoadNext
// has to look for it in the sequence.
class MisplacedRecordManager : public LevelManager {
public:
    int nextIndex = 0;
    int recordedLevel = 0;

    void SetLevelFinished() override {
        Record().Index = nextIndex;
        Record().LevelIndex = recordedLevel;
    }
};

TEST_F(LevelManagerTest, LevelFoundInsideTheFirstPassMovesTheIndexThere) {
    ReturningPlayer(0, 1, 0, 0);
    auto* manager = AddManager<MisplacedRecordManager>();
    loop.Frames(2);
    manager->nextIndex = 7;
    manager->recordedLevel = 2;
    manager->LoadNext();
    SaveGame stored = Stored();
    EXPECT_EQ(stored.Index, 2);
    EXPECT_EQ(stored.CycleIndex, 0);
}

// The search stops before the last position of the pass; the level found
// only there goes to the reset, which searches from that position on.
TEST_F(LevelManagerTest, LastPositionOfThePassIsNotSearchedAndTheResetFindsIt) {
    const auto sequence = Sequence();
    ReturningPlayer(0, 1, 0, 0);
    auto* manager = AddManager<MisplacedRecordManager>();
    loop.Frames(2);
    manager->nextIndex = 7;
    manager->recordedLevel = 4;
    ASSERT_NE(sequence[7], 4);
    manager->LoadNext();
    SaveGame stored = Stored();
    EXPECT_EQ(stored.Index, 4);
    EXPECT_EQ(stored.CycleIndex, 1);
}

// A pass that lies past the end of the sequence (a CycleIndex edited by hand
// beyond the configured cycles, or no cycles at all) is searched as empty,
// and the reset then looks for the level from the end of the first pass on.
struct PassPastTheEnd {
    int cycles;
    int cycleIndex;
};

class PassPastTheSequenceTest : public LevelManagerFixture, public ::testing::WithParamInterface<PassPastTheEnd> {};

TEST_P(PassPastTheSequenceTest, IsSearchedAsEmptyAndTheResetLooksFurther) {
    ReturningPlayer(0, 1, 0, 0, GetParam().cycleIndex);
    auto* manager = AddManager<MisplacedRecordManager>();
    manager->SetSequenceCycles(GetParam().cycles);
    loop.Frames(2);
    manager->nextIndex = 7;
    manager->recordedLevel = 4;
    manager->LoadNext();
    const auto sequence = Sequence(GetParam().cycles);
    const auto found =
        std::find(sequence.begin() + std::min<std::ptrdiff_t>(kLevels - 1, std::ssize(sequence)), sequence.end(), 4);
    SaveGame stored = Stored();
    EXPECT_EQ(stored.CycleIndex, 1);
    EXPECT_EQ(stored.Index, found == sequence.end() ? 0 : static_cast<int>(found - sequence.begin()));
}

INSTANTIATE_TEST_SUITE_P(Cycles, PassPastTheSequenceTest,
                         ::testing::Values(PassPastTheEnd{20, 20}, PassPastTheEnd{20, 21}, PassPastTheEnd{20, 400},
                                           PassPastTheEnd{0, 1}, PassPastTheEnd{0, 7}),
                         [](const auto& info) {
                             return std::to_string(info.param.cycles) + "CyclesAtCycle" +
                                    std::to_string(info.param.cycleIndex);
                         });

}  // namespace
}  // namespace Kestrel

namespace Kestrel {
namespace {

using Testing::LevelManagerFixture;

// A player whose record holds another seed, and a manager authored with
// another number of passes: the whole walk follows that sequence, and using
// it up starts again at the beginning as a later cycle.
TEST_F(LevelManagerTest, AnotherSeedAndCycleCountGiveTheirOwnSequenceToTheEnd) {
    constexpr int kSeed = 987654;
    constexpr int kCycles = 3;
    const auto sequence = SequenceGenerator(kSeed).GenerateSequence(kCycles, kLevels).Sequence();
    ASSERT_EQ(sequence.size(), 15u);
    ASSERT_NE(sequence, SequenceGenerator(123).GenerateSequence(kCycles, kLevels).Sequence());
    Record() = SaveGame{0, 1, true, 0, 0, 0, kSeed};
    GameSaver::GameSaver::SaveChanged();
    LevelManager* manager = AddManager();
    manager->SetSequenceCycles(kCycles);
    loop.Frames(2);
    for (std::size_t index = 0; index + 1 < sequence.size(); ++index) {
        manager->LoadNext();
        const SaveGame stored = Stored();
        EXPECT_EQ(stored.Index, static_cast<int>(index + 1));
        EXPECT_EQ(stored.LevelIndex, sequence[index + 1]) << "after position " << index;
        EXPECT_EQ(stored.Seed, kSeed);
        EXPECT_EQ(ActiveScene(), "Level " + std::to_string(sequence[index + 1] + 1));
    }
    manager->LoadNext();
    EXPECT_EQ(Stored(), (SaveGame{15, 2, true, 0, 0, 1, kSeed}));
    EXPECT_EQ(ActiveScene(), "Level 1");
    EXPECT_EQ(Events().back()["parameters"]["level_loop"], 1);
}

// The level start is reported before the record takes the new entry on, so
// it names the level the record pointed at.
TEST_F(LevelManagerTest, StartAfterLoadLevelAndLoadPrevNamesTheLevelTheRecordHeldBefore) {
    ReturningPlayer(4, 1, 4, 4);
    LevelManager* manager = StartGame();
    ASSERT_EQ(Events().size(), 1u);

    manager->LoadLevel(2);
    EXPECT_EQ(ActiveScene(), "Level 3");
    auto events = Events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1]["name"], "level_start");
    EXPECT_EQ(events[1]["parameters"]["level_name"], "Level 5");
    EXPECT_EQ(Stored().LevelIndex, 2);
    EXPECT_EQ(Stored().Index, 4);
    EXPECT_EQ(Stored().DisplayLevel, 4);

    manager->LoadPrev();  // position 3 of the authored pass: entry 3
    EXPECT_EQ(ActiveScene(), "Level 4");
    events = Events();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[2]["parameters"]["level_name"], "Level 3");
    EXPECT_EQ(Stored().LevelIndex, 3);
    EXPECT_EQ(Stored().Index, 4);
}

// A save whose level index lies outside the container (an edited file, a
// container that shrank) loads the first level: the start reported and the
// record name that level, not the entry the index was clamped to.
TEST_F(LevelManagerTest, ASavedLevelIndexOutsideTheContainerReportsTheLevelThatLoads) {
    for (int saved : {kLevels, 40, -3}) {
        SCOPED_TRACE(saved);
        ResetProcessCounters();
        ReturningPlayer(4, 7, 3, saved);
        const std::size_t before = Events().size();
        StartGame();
        EXPECT_EQ(ActiveScene(), "Level 1");
        EXPECT_EQ(Stored().LevelIndex, 0);
        auto events = Events();
        ASSERT_EQ(events.size(), before + 1);
        EXPECT_EQ(events.back()["name"], "level_start");
        EXPECT_EQ(events.back()["parameters"]["level_name"], "Level 1");
        loop.Loop().Destroy(loop.Loop().PersistentScene().Find("Level manager"));
        loop.Frames(1);
    }
}

// A tap on skip or restart and the end of a level's wait in one frame: the
// first request loads, the others until its scene is shown are ignored, so
// one press plus one completion is one finished level.
TEST_F(LevelManagerTest, ALoadAskedForBeforeThePendingOneIsShownIsIgnored) {
    ReturningPlayer(0, 1, 0, 0);
    LevelManager* manager = StartGame();
    const std::size_t before = Events().size();
    manager->LoadNext();
    manager->LoadNext();
    manager->ReloadCurrentLevel();
    manager->LoadLevel(3);
    manager->LoadPrev();
    EXPECT_EQ(Stored(), (SaveGame{1, 2, true, 1, 1, 0, 123}));
    auto events = Events();
    ASSERT_EQ(events.size(), before + 2);
    EXPECT_EQ(events[before]["name"], "level_finish");
    EXPECT_EQ(events[before + 1]["name"], "level_start");
    EXPECT_EQ(events[before + 1]["parameters"]["level_name"], "Level 2");
    loop.Frames(1);
    EXPECT_EQ(ActiveScene(), "Level 2");
    manager->LoadNext();  // shown: a new request is heard
    EXPECT_EQ(Stored().DisplayLevel, 2);
}

}  // namespace
}  // namespace Kestrel
