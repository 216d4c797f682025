#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "KestrelProcess.h"
#include "support/TempDirectory.h"

// The whole game played headless, as a player would, against a data
// directory of the test's own: what it prints, and after every run the
// decoded save file and the analytics lines, field by field.

namespace Kestrel::Testing {
namespace {

using Json = nlohmann::ordered_json;

constexpr int kSaveKey = -418;  // the shipped settings scramble release saves

// Reverses the save file's scrambling: UTF-8 text of UTF-16 code units, each
// the JSON text's character XOR the key's low 16 bits.
std::string Unscrambled(const std::string& bytes, int key) {
    std::string text;
    for (std::size_t i = 0; i < bytes.size();) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        unsigned unit = 0;
        int length = 1;
        if (byte < 0x80) {
            unit = byte;
        } else if ((byte & 0xE0) == 0xC0) {
            unit = byte & 0x1F;
            length = 2;
        } else {
            unit = byte & 0x0F;
            length = 3;
        }
        for (int k = 1; k < length && i + k < bytes.size(); ++k)
            unit = (unit << 6) | (static_cast<unsigned char>(bytes[i + k]) & 0x3F);
        text += static_cast<char>((unit ^ static_cast<unsigned>(key)) & 0xFFFFu);
        i += length;
    }
    return text;
}

struct Record {
    int displayLevel, attempts;
    bool tutorial;
    int index, levelIndex, cycleIndex;
};

class PlayCommandTest : public ::testing::Test {
protected:
    KestrelProcess Play(const std::string& steps, const std::string& more = "") {
        return KestrelProcess::Run("play --ui none --data-dir '" + data.Path().string() + "' " + more + " --steps '" +
                                   steps + "'");
    }

    // The save file as the game reads it, checked member by member.
    void ExpectSaved(const Record& expected) {
        const std::string bytes = TempDirectory::Read(data / "Prog" / "SData.json");
        const Json saved = Json::parse(Unscrambled(bytes, kSaveKey));
        std::vector<std::string> keys;
        for (const auto& [key, value] : saved.items()) keys.push_back(key);
        EXPECT_EQ(keys, (std::vector<std::string>{"DisplayLevel", "Attempts", "Tutorial", "Index", "LevelIndex",
                                                  "CycleIndex", "Seed"}));
        EXPECT_EQ(saved["DisplayLevel"], expected.displayLevel);
        EXPECT_EQ(saved["Attempts"], expected.attempts);
        EXPECT_EQ(saved["Tutorial"], expected.tutorial);
        EXPECT_EQ(saved["Index"], expected.index);
        EXPECT_EQ(saved["LevelIndex"], expected.levelIndex);
        EXPECT_EQ(saved["CycleIndex"], expected.cycleIndex);
        EXPECT_EQ(saved["Seed"], 123);
    }

    // The analytics lines written since the last call.
    std::vector<Json> NewEvents() {
        std::ifstream file(data / "analytics" / "events.jsonl");
        std::vector<Json> events;
        int line = 0;
        for (std::string text; std::getline(file, text); ++line)
            if (line >= _eventsSeen) events.push_back(Json::parse(text));
        _eventsSeen = line;
        return events;
    }

    static void ExpectTutorialStep(const Json& event, const std::string& step) {
        EXPECT_EQ(event["name"], "tutorial");
        EXPECT_EQ(event["parameters"], Json({{"step_name", step}}));
    }

    static Json LevelParameters(int number, int attempts, const std::string& name, int loop) {
        return Json({{"level_number", number},   {"level_name", name},     {"level_count", number + attempts},
                     {"level_diff", "normal"},    {"level_loop", loop},      {"level_random", loop != 0},
                     {"level_type", "normal"},    {"game_mode", "normal"}});
    }

    static void ExpectLevelStart(const Json& event, int number, int attempts, const std::string& name, int loop = 0) {
        EXPECT_EQ(event["name"], "level_start");
        EXPECT_EQ(event["parameters"], LevelParameters(number, attempts, name, loop));
    }

    static void ExpectLevelFinish(const Json& event, int number, int attempts, const std::string& name, int seconds,
                                  int loop = 0) {
        EXPECT_EQ(event["name"], "level_finish");
        Json parameters = LevelParameters(number, attempts, name, loop);
        parameters["result"] = "win";
        parameters["time"] = seconds;
        parameters["progress"] = 100;
        EXPECT_EQ(event["parameters"], parameters);
    }

    // A copy of the shipped content whose container and sequence are small.
    std::string SmallContent(const std::vector<std::string>& levels, int cycles) {
        const auto root = data / "content";
        std::filesystem::copy(std::string(KESTREL_SOURCE_DIR) + "/content", root,
                              std::filesystem::copy_options::recursive);
        Json entries = Json::array();
        for (const std::string& level : levels) entries.push_back({{"m_SceneName", level}});
        std::ofstream(root / "assets" / "levels.json")
            << Json({{"format", 1}, {"asset", "LevelContainer"}, {"fields", {{"levels", entries}}}}).dump();
        Json game = Json::parse(TempDirectory::Read(root / "scenes" / "game.json"));
        game["nodes"][1]["components"][0]["fields"]["sequenceCycles"] = cycles;
        std::ofstream(root / "scenes" / "game.json") << game.dump();
        return "--content '" + root.string() + "'";
    }

    TempDirectory data;

private:
    int _eventsSeen = 0;
};

// The tutorial's shortest way, a moment's rest after each turn to read the
// next instruction.
constexpr const char* kTutorial = "swipe L; wait 1; swipe D; wait 1; swipe R; wait 1.5";
constexpr const char* kTutorialLines =
    "scene Tutorial\n"
    "window open Swipe\n"
    "turn L\n"
    "window close Swipe\n"
    "window open Exits\n"
    "turn D\n"
    "window close Exits\n"
    "window open Blocking\n"
    "turn R\n"
    "window close Blocking\n"
    "scene 01-first-drive\n"
    "label Level 1\n";

TEST_F(PlayCommandTest, ANewPlayerIsTaughtTheSwipesAndThenPlaysLevelOne) {
    // Leaving after the first swipe: the record is the reset one, and the
    // tutorial step, which waits for a level event, is sent as the game ends.
    KestrelProcess first = Play("swipe L; quit");
    ASSERT_EQ(first.exitCode, 0) << first.err;
    EXPECT_EQ(first.out, "scene Tutorial\nwindow open Swipe\nturn L\nquit\n");
    ExpectSaved({0, 1, false, 0, 0, 0});
    auto left = NewEvents();
    ASSERT_EQ(left.size(), 1u);
    ExpectTutorialStep(left[0], "01_downSwipe");

    // The tutorial is not done: the next start teaches it again.
    KestrelProcess second = Play(kTutorial);
    ASSERT_EQ(second.exitCode, 0) << second.err;
    EXPECT_EQ(second.out, std::string(kTutorialLines) + "quit\n");
    ExpectSaved({0, 1, true, 0, 0, 0});
    auto events = NewEvents();
    ASSERT_EQ(events.size(), 3u);
    ExpectTutorialStep(events[0], "01_downSwipe");
    ExpectTutorialStep(events[1], "02_rightSwipe");
    ExpectLevelStart(events[2], 1, 1, "01-first-drive");
}

TEST_F(PlayCommandTest, RestartsCountAttemptsAndAStartAgainResumesTheSameLevel) {
    ASSERT_EQ(Play(kTutorial).exitCode, 0);
    NewEvents();

    // The first restart of the run where the tutorial ended counts what the record holds.
    KestrelProcess restart = Play("tap RestartButton");
    ASSERT_EQ(restart.exitCode, 0) << restart.err;
    EXPECT_EQ(restart.out,
              "scene 01-first-drive\nlabel Level 1\ntap RestartButton\nscene 01-first-drive\nlabel Level 1\nquit\n");
    // Started again: one more attempt, the same level.
    ExpectSaved({0, 2, true, 0, 0, 0});
    auto events = NewEvents();
    ASSERT_EQ(events.size(), 2u);
    ExpectLevelStart(events[0], 1, 2, "01-first-drive");
    ExpectLevelStart(events[1], 1, 2, "01-first-drive");

    KestrelProcess twice = Play("tap RestartButton; tap RestartButton");
    ASSERT_EQ(twice.exitCode, 0) << twice.err;
    ExpectSaved({0, 4, true, 0, 0, 0});
    events = NewEvents();
    ASSERT_EQ(events.size(), 3u);
    ExpectLevelStart(events[0], 1, 3, "01-first-drive");
    ExpectLevelStart(events[1], 1, 3, "01-first-drive");  // the first restart after a start keeps the count
    ExpectLevelStart(events[2], 1, 4, "01-first-drive");
}

TEST_F(PlayCommandTest, FinishingEveryLevelOfASmallContainerWrapsIntoTheShuffledPassThenStartsAgain) {
    const std::string content = SmallContent({"01-first-drive", "02-straight-out"}, 2);
    ASSERT_EQ(Play(kTutorial, content).exitCode, 0);
    NewEvents();

    KestrelProcess played = Play("swipe U; swipe R; wait 1.5", content);
    ASSERT_EQ(played.exitCode, 0) << played.err;
    EXPECT_EQ(played.out, "scene 01-first-drive\nlabel Level 1\nturn U\nmoves 1 par 2\nturn R\nmoves 2 par 2\ncomplete\nstars 3\n"
                          "scene 02-straight-out\nlabel Level 2\nquit\n");
    ExpectSaved({1, 2, true, 1, 1, 0});
    auto events = NewEvents();
    ASSERT_EQ(events.size(), 3u);
    ExpectLevelStart(events[0], 1, 2, "01-first-drive");
    ExpectLevelFinish(events[1], 1, 2, "01-first-drive", 2);  // two quick turns and the end wait: two seconds
    ExpectLevelStart(events[2], 2, 2, "02-straight-out");

    // With seed 123 the sequence over two levels in two passes is 0 1 1 0:
    // after the authored pass, the shuffled one starts with the second level,
    // and the ending opens over it, once (the next start goes on without it).
    KestrelProcess second = Play("solve; wait 1.5", content);
    ASSERT_EQ(second.exitCode, 0) << second.err;
    EXPECT_EQ(second.out, "scene 02-straight-out\nlabel Level 2\nturn L\nmoves 1 par 1\ncomplete\nstars 3\nscene 02-straight-out\n"
                          "window open Ending\nlabel Level 3\nquit\n");
    ExpectSaved({2, 3, true, 2, 1, 0});
    events = NewEvents();
    ASSERT_EQ(events.size(), 3u);
    ExpectLevelStart(events[0], 2, 3, "02-straight-out");
    EXPECT_EQ(events[1]["name"], "level_finish");
    EXPECT_EQ(events[1]["parameters"]["level_name"], "02-straight-out");
    EXPECT_EQ(events[1]["parameters"]["level_number"], 2);
    ExpectLevelStart(events[2], 3, 3, "02-straight-out");

    // Skipping counts as finishing: the last position of the sequence, then
    // the used-up sequence starts again at its beginning as a later cycle.
    KestrelProcess skipped = Play("tap SkipButton; tap SkipButton", content);
    ASSERT_EQ(skipped.exitCode, 0) << skipped.err;
    EXPECT_EQ(skipped.out, "scene 02-straight-out\nlabel Level 3\ntap SkipButton\nscene 01-first-drive\n"
                           "label Level 4\ntap SkipButton\nscene 01-first-drive\nlabel Level 5\nquit\n");
    ExpectSaved({4, 4, true, 0, 0, 1});
    events = NewEvents();
    ASSERT_EQ(events.size(), 5u);
    ExpectLevelStart(events[0], 3, 4, "02-straight-out");
    ExpectLevelFinish(events[1], 3, 4, "02-straight-out", 0);
    ExpectLevelStart(events[2], 4, 4, "01-first-drive");
    ExpectLevelFinish(events[3], 4, 4, "01-first-drive", 0);
    ExpectLevelStart(events[4], 5, 4, "01-first-drive", 1);
}

// A wasted move, a restart, then the level at par: the restart gives the
// moves back, so the finish earns 3 stars, kept in the results file by the
// level's id.
TEST_F(PlayCommandTest, ARestartThenAFinishAtParEarnsThreeStarsKeptByTheLevelsId) {
    ASSERT_EQ(Play(kTutorial).exitCode, 0);
    KestrelProcess played = Play("swipe D; tap RestartButton; solve; wait 1.5");
    ASSERT_EQ(played.exitCode, 0) << played.err;
    EXPECT_NE(played.out.find("tap RestartButton\nscene 01-first-drive\nlabel Level 1\nturn U\nmoves 1 par 2\nturn R\n"
                              "moves 2 par 2\ncomplete\nstars 3\nscene 02-straight-out\n"),
              std::string::npos)
        << played.out;
    const Json results = Json::parse(Unscrambled(TempDirectory::Read(data / "Prog" / "Results.json"), kSaveKey));
    EXPECT_EQ(results["levels"], Json({{"01-first-drive", {{"stars", 3}, {"moves", 2}}}}));
    EXPECT_EQ(results["endingShown"], false);
}

// A replay from the level select plays level 1 again (restarted too) and
// goes back to the level the record points at; the record's file and the
// analytics are exactly as they were.
TEST_F(PlayCommandTest, AReplayFromTheLevelSelectLeavesTheRecordAndTheAnalyticsAsTheyWere) {
    ASSERT_EQ(Play(std::string(kTutorial) + "; solve; wait 1.5").exitCode, 0);
    const std::string record = TempDirectory::Read(data / "Prog" / "SData.json");
    NewEvents();
    KestrelProcess started = Play("quit");  // a start is one more attempt and a level start
    ASSERT_EQ(started.exitCode, 0) << started.err;
    const std::string resumed = TempDirectory::Read(data / "Prog" / "SData.json");
    EXPECT_NE(resumed, record);
    const std::vector<Json> startEvents = NewEvents();
    ASSERT_EQ(startEvents.size(), 1u);

    KestrelProcess replayed =
        Play("tap LevelSelectButton; tap LevelSlot2; tap LevelSlot1; tap RestartButton; swipe D; solve; wait 1.5");
    ASSERT_EQ(replayed.exitCode, 0) << replayed.err;
    // Level 2 is the one being played, not yet finished: its slot cannot be pressed.
    EXPECT_EQ(replayed.out, "scene 02-straight-out\nlabel Level 2\nwindow open LevelSelect\ntap LevelSelectButton\n"
                            "tap LevelSlot1\nscene 01-first-drive\nlabel Level 2\n"
                            "tap RestartButton\nscene 01-first-drive\nlabel Level 2\nturn D\nmoves 1 par 2\nturn U\n"
                            "moves 2 par 2\nturn R\nmoves 3 par 2\ncomplete\nstars 2\nscene 02-straight-out\n"
                            "label Level 2\nquit\n");
    // The start's attempt and level start, as `started` had them, and nothing of the replay.
    const std::vector<Json> events = NewEvents();
    ASSERT_EQ(events.size(), 1u);
    ExpectLevelStart(startEvents[0], 2, 2, "02-straight-out");
    ExpectLevelStart(events[0], 2, 3, "02-straight-out");
    ExpectSaved({1, 3, true, 1, 1, 0});
    // The replay's result is kept: its best stays the first finish's.
    const Json results = Json::parse(Unscrambled(TempDirectory::Read(data / "Prog" / "Results.json"), kSaveKey));
    EXPECT_EQ(results["levels"]["01-first-drive"], Json({{"stars", 3}, {"moves", 2}}));
}

// The settings are kept in the preferences file and read at the next start.
TEST_F(PlayCommandTest, SettingsSurviveARestartOfTheGame) {
    ASSERT_EQ(Play(kTutorial).exitCode, 0);
    KestrelProcess first = Play("tap SettingsButton; tap SoundToggle; tap VibrationToggle; tap CloseSettings");
    ASSERT_EQ(first.exitCode, 0) << first.err;
    EXPECT_NE(first.out.find("window open Settings\ntap SettingsButton\ntap SoundToggle\ntap VibrationToggle\n"
                             "window close Settings\ntap CloseSettings\n"),
              std::string::npos)
        << first.out;
    Json preferences = Json::parse(TempDirectory::Read(data / "preferences.json"));
    EXPECT_EQ(preferences["sound"], 0);
    EXPECT_EQ(preferences["vibration"], 0);
    // Turned over again after a restart: it was read off, so it is on now.
    ASSERT_EQ(Play("tap SettingsButton; tap SoundToggle").exitCode, 0);
    preferences = Json::parse(TempDirectory::Read(data / "preferences.json"));
    EXPECT_EQ(preferences["sound"], 1);
    EXPECT_EQ(preferences["vibration"], 0);
}

// A tap on skip or restart in the frames around the end of the level's wait,
// the last frame among them: the press and the completion are one request.
// No level is finished twice or without having been shown, so the labels
// shown go up one at a time.
TEST_F(PlayCommandTest, ATapAsTheEndOfLevelWaitEndsFinishesNoLevelTwiceOrUnseen) {
    ASSERT_EQ(Play(kTutorial).exitCode, 0);
    const std::filesystem::path save = data / "Prog" / "SData.json";
    const std::string atLevelOne = TempDirectory::Read(save);
    for (const char* button : {"SkipButton", "RestartButton"}) {
        for (int frames = 78; frames <= 90; ++frames) {
            const std::string wait = std::to_string(frames / 60.0);
            SCOPED_TRACE(std::string(button) + " after " + wait);
            std::ofstream(save, std::ios::binary) << atLevelOne;
            NewEvents();
            KestrelProcess played = Play("solve; wait " + wait + "; tap " + button + "; wait 2; quit");
            ASSERT_EQ(played.exitCode, 0) << played.err;
            std::vector<int> shown;
            std::istringstream lines(played.out);
            for (std::string line; std::getline(lines, line);)
                if (line.rfind("label Level ", 0) == 0) shown.push_back(std::stoi(line.substr(12)));
            for (std::size_t i = 1; i < shown.size(); ++i)
                EXPECT_LE(shown[i], shown[i - 1] + 1) << played.out;
            std::vector<int> finished;
            for (const Json& event : NewEvents())
                if (event["name"] == "level_finish") finished.push_back(event["parameters"]["level_number"]);
            for (std::size_t i = 1; i < finished.size(); ++i)
                EXPECT_GT(finished[i], finished[i - 1]) << "a level finished twice";
            for (int level : finished)
                EXPECT_NE(std::find(shown.begin(), shown.end(), level), shown.end()) << "level " << level << " unseen";
        }
    }
}

TEST_F(PlayCommandTest, AnUnknownStepOrButtonIsRefusedBeforeAnythingRuns) {
    for (const char* steps : {"swipe D; jump; quit", "swipe D; tap MenuButton"}) {
        KestrelProcess refused = Play(steps);
        EXPECT_EQ(refused.exitCode, 2) << steps;
        EXPECT_EQ(refused.out, "");
        EXPECT_NE(refused.err.find("step 2"), std::string::npos) << refused.err;
        EXPECT_FALSE(std::filesystem::exists(data / "Prog" / "SData.json"));
    }
}

// Files of the content the game never reads are never opened before a run:
// an unused FIFO template hung it, an unused 50,000-deep one crashed it, and
// a button only an unused file names is no button of the game.
TEST_F(PlayCommandTest, UnusedContentFilesLeaveTheRunWorkingAndNameNoButtons) {
    const auto root = data / "content";
    std::filesystem::copy(std::string(KESTREL_SOURCE_DIR) + "/content", root, std::filesystem::copy_options::recursive);
    std::filesystem::create_directories(root / "templates" / "unused");
    std::string deep = R"({"format": 1, "template": )";
    for (int i = 0; i < 50000; ++i) deep += R"({"name": "Deep", "children": [)";
    for (int i = 0; i < 50000; ++i) deep += "]}";
    std::ofstream(root / "templates" / "unused" / "deep.json") << deep << "}";
    ASSERT_EQ(::mkfifo((root / "templates" / "unused" / "fifo.json").c_str(), 0600), 0);
    std::ofstream(root / "templates" / "ui" / "ghost.json")
        << R"({"format": 1, "template": {"name": "Ghost", "components": [{"type": "Button"}]}})";
    const std::string content = "--content '" + root.string() + "' ";

    auto play = [&](const std::string& steps) {
        return KestrelProcess::RunWithin(120, "play --ui none --data-dir '" + data.Path().string() + "' " + content +
                                                  "--steps '" + steps + "'");
    };
    KestrelProcess played = play(std::string(kTutorial) + "; tap RestartButton");
    EXPECT_EQ(played.exitCode, 0) << played.err;
    EXPECT_EQ(played.out, std::string(kTutorialLines) + "tap RestartButton\nscene 01-first-drive\nlabel Level 1\nquit\n");

    KestrelProcess ghost = play("tap Ghost");
    EXPECT_EQ(ghost.exitCode, 2);
    EXPECT_EQ(ghost.out, "");
    EXPECT_NE(ghost.err.find("there is no button \"Ghost\" in the game"), std::string::npos) << ghost.err;
}

// A button the game knows but the screen does not show (the tutorial has no
// restart button) ends the run: the step cannot be played.
TEST_F(PlayCommandTest, ATapOfAButtonTheScreenDoesNotShowEndsTheRun) {
    KestrelProcess played = Play("tap RestartButton; swipe D");
    EXPECT_EQ(played.exitCode, 1);
    EXPECT_EQ(played.out, "scene Tutorial\nwindow open Swipe\n");
    EXPECT_NE(played.err.find("step 1 \"tap RestartButton\": the screen of scene Tutorial shows no button RestartButton"),
              std::string::npos)
        << played.err;
}

// A development build shows a level panel under the level: back one position
// in the level sequence, and straight to container entries 1, 10, 20 ... 60.
// Neither moves the player's position nor the level number shown.
TEST_F(PlayCommandTest, ADevelopmentBuildsLevelPanelGoesBackAndToChosenLevels) {
    ASSERT_EQ(Play(kTutorial, "--dev").exitCode, 0);
    KestrelProcess played = Play("tap SkipButton; tap Level30Button; tap Level10Button; tap PrevLevelButton; "
                                 "tap Level60Button",
                                 "--dev");
    ASSERT_EQ(played.exitCode, 0) << played.err;
    EXPECT_EQ(played.out, "scene 01-first-drive\nlabel Level 1\n"
                          "tap SkipButton\nscene 02-straight-out\nlabel Level 2\n"
                          "tap Level30Button\nscene 30-crossroads\nlabel Level 2\n"
                          "tap Level10Button\nscene 10-potholes\nlabel Level 2\n"
                          "tap PrevLevelButton\nscene 01-first-drive\nlabel Level 2\n"
                          "tap Level60Button\nscene 60-last-delivery\nlabel Level 2\nquit\n");
    // Development builds keep the record as plain JSON.
    const Json saved = Json::parse(TempDirectory::Read(data / "Prog" / "SData.json"));
    EXPECT_EQ(saved["DisplayLevel"], 1);
    EXPECT_EQ(saved["Index"], 1);
    EXPECT_EQ(saved["LevelIndex"], 59);
    KestrelProcess resumed = Play("quit", "--dev");
    EXPECT_EQ(resumed.out, "scene 60-last-delivery\nlabel Level 2\nquit\n");
}

// A release build has no level panel: a tap of one of its buttons ends the
// run as a tap of any button the screen does not show.
TEST_F(PlayCommandTest, AReleaseBuildShowsNoLevelPanel) {
    ASSERT_EQ(Play(kTutorial).exitCode, 0);
    for (const char* button : {"PrevLevelButton", "Level1Button", "Level10Button", "Level20Button", "Level30Button",
                               "Level40Button", "Level50Button", "Level60Button"}) {
        SCOPED_TRACE(button);
        KestrelProcess played = Play(std::string("tap ") + button);
        EXPECT_EQ(played.exitCode, 1);
        EXPECT_EQ(played.out, "scene 01-first-drive\nlabel Level 1\n");
        EXPECT_NE(played.err.find("the screen of scene 01-first-drive shows no button " + std::string(button)),
                  std::string::npos)
            << played.err;
    }
    ExpectSaved({0, 9, true, 0, 0, 0});  // eight starts after the tutorial
}

// Part of the content changed in a copy: the JSON file at `path` under the
// copied content, edited by `edit`.
void EditContent(const std::filesystem::path& root, const std::string& path,
                 const std::function<void(Json&)>& edit) {
    Json document = Json::parse(TempDirectory::Read(root / path));
    edit(document);
    std::ofstream(root / path) << document.dump();
}

// A level of the container that cannot be played would leave the player on
// the level before it, its board empty, with nothing said: the game refuses
// to start instead, naming the file and its fault, and writes no save.
TEST_F(PlayCommandTest, AContainerLevelThatCannotBePlayedIsRefusedAtTheStart) {
    struct Case {
        const char* name;
        std::string fileText;  // of levels/02-straight-out.json; empty: no such file
        std::string fault;
    };
    const Case cases[] = {
        {"a missing file", "", "02-straight-out.json: cannot be opened"},
        {"a broken file", "{\"format\": 1, \"rows\": 3}", "02-straight-out.json: /columns: required key missing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(data / "content");
        const std::string content = SmallContent({"01-first-drive", "02-straight-out"}, 1);
        const auto level = data / "content" / "levels" / "02-straight-out.json";
        if (c.fileText.empty())
            std::filesystem::remove(level);
        else
            std::ofstream(level) << c.fileText;
        KestrelProcess refused = Play("quit", content);
        EXPECT_EQ(refused.exitCode, 1);
        EXPECT_EQ(refused.out, "");
        EXPECT_NE(refused.err.find("02-straight-out"), std::string::npos) << refused.err;
        EXPECT_NE(refused.err.find(c.fault), std::string::npos) << refused.err;
        EXPECT_FALSE(std::filesystem::exists(data / "Prog" / "SData.json"));
    }
}

// A level whose scene cannot be built (its fences have no template) would
// leave the player on the finished level before it: the run ends with
// status 1 and the reason, instead of going on as if all were well.
TEST_F(PlayCommandTest, ALevelSceneThatCannotBeBuiltEndsTheRunWithTheReason) {
    const std::string content = SmallContent({"01-first-drive", "02-straight-out"}, 1);
    std::filesystem::remove(data / "content" / "templates" / "level" / "fence.json");
    EditContent(data / "content", "tutorial/board.json", [](Json& board) { board.erase("fences"); });
    KestrelProcess played = Play("solve; wait 1.5; swipe U; swipe R; wait 2", content);
    EXPECT_EQ(played.exitCode, 1);
    // The player is told what went wrong as the log says it, then the run ends.
    const std::string levelOne = "scene 01-first-drive\nlabel Level 1\nturn U\nmoves 1 par 2\nturn R\nmoves 2 par 2\n"
                                 "complete\nstars 3\n"
                                 "notice Cannot load templates/level/fence.json: no such content file\n"
                                 "notice Scene 02-straight-out could not be loaded\n";
    ASSERT_GE(played.out.size(), levelOne.size()) << played.out;
    EXPECT_EQ(played.out.substr(played.out.size() - levelOne.size()), levelOne) << played.out;
    EXPECT_NE(played.err.find("step 5 \"wait 2\": a scene the game asked for could not be built"), std::string::npos)
        << played.err;
    EXPECT_NE(played.err.find("02-straight-out"), std::string::npos) << played.err;
}

// With one window, the first end of a turn reports both steps and marks the
// tutorial as done; the board is still full, so the tutorial goes on.
TEST_F(PlayCommandTest, ATutorialOfOneWindowIsDoneAtTheFirstEndOfATurn) {
    const std::string content = SmallContent({"01-first-drive"}, 1);
    EditContent(data / "content", "scenes/tutorial.json", [](Json& scene) {
        for (auto& node : scene["nodes"])
            if (node["name"] == "Tutorial")
                node["components"][0]["fields"]["_listWindows"] = Json::array({"assets/windows/swipe.json"});
    });
    KestrelProcess played = Play("swipe D; wait 1", content);
    ASSERT_EQ(played.exitCode, 0) << played.err;
    EXPECT_EQ(played.out, "scene Tutorial\nwindow open Swipe\nturn D\nwindow close Swipe\nquit\n");
    ExpectSaved({0, 1, true, 0, 0, 0});
    // Both steps waited in the buffer for a level event, and went as the game ended.
    auto events = NewEvents();
    ASSERT_EQ(events.size(), 2u);
    ExpectTutorialStep(events[0], "01_downSwipe");
    ExpectTutorialStep(events[1], "02_rightSwipe");
}

// A board that empties before every window was shown still hands over to
// the first level, but the tutorial is not done: the next start teaches it again.
TEST_F(PlayCommandTest, ATutorialBoardEmptiedEarlyLoadsTheFirstLevelAndIsTaughtAgain) {
    const std::string content = SmallContent({"01-first-drive"}, 1);
    EditContent(data / "content", "tutorial/board.json", [](Json& board) {
        board["vehicles"] = Json::array({board["vehicles"][0]});  // the red car, one swipe down from its exit
    });
    KestrelProcess played = Play("swipe D; wait 2", content);
    ASSERT_EQ(played.exitCode, 0) << played.err;
    EXPECT_EQ(played.out, "scene Tutorial\nwindow open Swipe\nturn D\nwindow close Swipe\n"
                          "window open Exits\nscene 01-first-drive\nlabel Level 1\nquit\n");
    ExpectSaved({0, 1, false, 0, 0, 0});
    auto events = NewEvents();
    ASSERT_EQ(events.size(), 2u);
    ExpectTutorialStep(events[0], "01_downSwipe");
    ExpectLevelStart(events[1], 1, 1, "01-first-drive");

    KestrelProcess again = Play("quit", content);
    EXPECT_EQ(again.out, "scene Tutorial\nwindow open Swipe\nquit\n");
}

// The solver's shortest solution, played swipe by swipe, finishes the level.
TEST_F(PlayCommandTest, SolvePlaysTheShortestSolutionOfTheBoardShown) {
    ASSERT_EQ(Play(kTutorial).exitCode, 0);
    KestrelProcess solved = Play("solve; wait 1.5");
    ASSERT_EQ(solved.exitCode, 0) << solved.err;
    EXPECT_EQ(solved.out, "scene 01-first-drive\nlabel Level 1\nturn U\nmoves 1 par 2\nturn R\nmoves 2 par 2\ncomplete\nstars 3\nscene 02-straight-out\n"
                          "label Level 2\nquit\n");
    ExpectSaved({1, 2, true, 1, 1, 0});
}

TEST_F(PlayCommandTest, AScriptFilePlaysLikeTheSameSteps) {
    const auto script = data / "tutorial.steps";
    std::ofstream(script) << "# the tutorial\nswipe L\nwait 1\nswipe D\nwait 1\nswipe R   # off the board\nwait 1.5\nquit\n";
    KestrelProcess played = KestrelProcess::Run("play --ui none --data-dir '" + data.Path().string() +
                                                "' --script '" + script.string() + "'");
    ASSERT_EQ(played.exitCode, 0) << played.err;
    EXPECT_EQ(played.out, std::string(kTutorialLines) + "quit\n");
}

// A refused line of a script is shown with its control characters made
// visible (ESC [ 2 J would clear the screen), as level check shows ids.
TEST_F(PlayCommandTest, ARefusedScriptLineShowsItsControlCharacters) {
    const auto script = data / "escape.steps";
    std::ofstream(script) << "swipe \x1b[2J\n";
    KestrelProcess refused = KestrelProcess::Run("play --ui none --data-dir '" + data.Path().string() +
                                                 "' --script '" + script.string() + "'");
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_EQ(refused.err, "kestrel play: " + script.string() +
                               ":1 \"swipe ^[[2J\": unknown direction \"^[[2J\" (expected U, D, L or R)\n");
}

// Level files played headless in a development build run under the scene's
// development level manager: restart replays the level, skip and a finished
// level move along the files, and the player's data directory is untouched.
TEST_F(PlayCommandTest, LevelFilesInADevelopmentBuildPlayUnderTheDevelopmentManager) {
    const std::string levels = SourcePath("content/levels/02-straight-out.json") + " " +
                               SourcePath("content/levels/01-first-drive.json");
    const KestrelProcess run =
        Play("swipe L; wait 0.2; tap RestartButton; tap SkipButton; solve; wait 2", "--dev " + levels);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out,
              "scene Straight out\nlabel Level 1 of 2\nturn L\nmoves 1 par 1\ncomplete\nstars 3\n"
              // a restart during the end of the level replays it
              "tap RestartButton\nscene Straight out\nlabel Level 1 of 2\n"
              "tap SkipButton\nscene First drive\nlabel Level 2 of 2\n"
              "turn U\nmoves 1 par 2\nturn R\nmoves 2 par 2\ncomplete\nstars 3\n"
              // the end of the last level: the first file again
              "scene Straight out\nlabel Level 1 of 2\nquit\n");
    EXPECT_TRUE(std::filesystem::is_empty(data.Path()));
}

}  // namespace
}  // namespace Kestrel::Testing
