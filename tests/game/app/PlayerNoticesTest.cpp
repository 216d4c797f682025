/*
 * Follows log messages on their way to the player and to a developer. They come in through the
 * engine's log or through Add, wait, and are handed out by Advance, which tells onDetail of the
 * raw messages and onNotice of new notices. Notices are told apart by the player's words: messages
 * with the same words gather in one notice, which takes the gravest level among them and stays up
 * for kShownSeconds after the latest repeat. That is why the tests call Advance before they expect
 * anything in Shown.
 */
#include "game/app/PlayerNotices.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace Kestrel {
namespace {

// Keeps the order of Shown, oldest first, so that one comparison covers texts, order and count.
std::vector<std::string> Texts(const PlayerNotices& notices) {
    std::vector<std::string> texts;
    for (const auto& notice : notices.Shown()) texts.push_back(notice.text);
    return texts;
}

// The messages as the save store, the data directory's lock, the
// preferences and analytics log them, and the player's words for each.
TEST(PlayerNoticesTest, KnownMessagesAreToldInThePlayersWordsAndOthersAsTheLogHasThem) {
    struct Case {
        const char* message;
        const char* words;
    };
    // Paths, process numbers and the system's reasons differ from run to run, so the wording has
    // to come from the fixed parts around them. Several messages share one wording on purpose:
    // that is what later joins them into a single notice.
    const Case cases[] = {
        {"Cannot write save file /d/Prog/SData.json: Read-only file system", "Progress could not be saved"},
        {"Cannot write save file /d/Prog/Profile_A.json: No space left on device", "Progress could not be saved"},
        {"Decryption of json save failed",
         "The saved progress was damaged: it is kept aside and the game starts anew"},
        {"Save file /d/Prog/SData.json does not decode; it is kept as /d/Prog/SData.json.damaged and a new record "
         "replaces it",
         "The saved progress was damaged: it is kept aside and the game starts anew"},
        {"Save file /d/Prog/SData.json could not be read; it is left as it is for the rest of this run and play goes "
         "on with a record in memory",
         "The saved progress could not be read: this game's progress will not be kept"},
        {"Cannot read save file /d/Prog/SData.json: not a regular file (FIFO)",
         "The saved progress could not be read: this game's progress will not be kept"},
        {"another game (process 12) is playing on the data directory /d; this game plays without saving its progress",
         "Another game is playing on this data directory: progress will not be saved"},
        {"Could not write preferences /d/preferences.json: Permission denied", "Settings could not be saved"},
        {"Analytics events could not be written to /d/analytics/events.jsonl: Permission denied; 3 events stay "
         "buffered",
         "Play statistics could not be written"},
        // Beginnings alone do not decide where others share them.
        {"Save file /d/x.json is odd", "Save file /d/x.json is odd"},
        {"Scene Level cannot be built: no base scene", "Scene Level cannot be built: no base scene"},
    };
    // A message without words of its own comes back unchanged, as in the last two rows.
    for (const Case& c : cases) EXPECT_EQ(PlayerNotices::Wording(c.message), c.words) << c.message;
}

TEST(PlayerNoticesTest, WarningsAndErrorsOfTheLogAreToldAfterTheFrameAndInfoIsNot) {
    PlayerNotices notices;
    std::vector<std::string> told;
    // Line() puts the level before the message, as in "warning: A warning 1".
    notices.onDetail.Subscribe([&](const PlayerNotices::Detail& detail) { told.push_back(detail.Line()); });
    Engine::Log::Info("Removed a leftover");
    Engine::Log::Warning("A warning {0}", 1);
    Engine::Log::Error("Cannot write save file /d/SData.json: Read-only file system");
    EXPECT_TRUE(told.empty()) << "told after the frame, not from inside the log call";
    EXPECT_TRUE(notices.Shown().empty());
    notices.Advance(0.1);
    // A detail keeps the log's text while a notice has the player's words, so the failed write
    // reads differently in the two lists. The info message is in neither.
    EXPECT_EQ(told, (std::vector<std::string>{"warning: A warning 1",
                                              "error: Cannot write save file /d/SData.json: Read-only file system"}));
    EXPECT_EQ(Texts(notices), (std::vector<std::string>{"A warning 1", "Progress could not be saved"}));
    EXPECT_EQ(notices.Shown()[1].level, Engine::LogLevel::Error);
}

// The messages of one mishap are one notice for the player, and each of them
// is told once for a developer.
TEST(PlayerNoticesTest, MessagesOfOneMishapAreOneNoticeAndEachMessageIsToldOnce) {
    PlayerNotices notices;
    int told = 0;
    std::vector<std::string> details;
    notices.onNotice.Subscribe([&](const PlayerNotices::Notice&) { ++told; });
    notices.onDetail.Subscribe([&](const PlayerNotices::Detail& detail) { details.push_back(detail.message); });
    // Shorter than the message in the table above, without the part about a new record, yet it
    // must still get the wording for damaged progress.
    notices.Add(Engine::LogLevel::Warning, "Save file /d/SData.json does not decode; it is kept as /d/SData.json.damaged");
    notices.Add(Engine::LogLevel::Error, "Decryption of json save failed");  // the same words, another message
    notices.Add(Engine::LogLevel::Error, "Decryption of json save failed");  // the same message
    notices.Add(Engine::LogLevel::Error, "Cannot write save file /d/SData.json: a");
    // No time passes, but waiting messages are handed out all the same.
    notices.Advance(0);
    // Four messages come to two wordings, damaged progress and a failed save, hence two notices.
    // The repeated decryption message drops out of the details, which leaves three.
    EXPECT_EQ(told, 2);
    EXPECT_EQ(details, (std::vector<std::string>{
                           "Save file /d/SData.json does not decode; it is kept as /d/SData.json.damaged",
                           "Decryption of json save failed", "Cannot write save file /d/SData.json: a"}));
    ASSERT_EQ(notices.Shown().size(), 2u);
    EXPECT_EQ(notices.Shown()[0].details.size(), 2u);
    // The notice began with a warning; the error that joined it raised its level.
    EXPECT_EQ(notices.Shown()[0].level, Engine::LogLevel::Error) << "the gravest of its messages";
}

// A save failing at every change tells the player once while it is shown,
// and again at a change after it has gone.
TEST(PlayerNoticesTest, TheSameWordsWhileShownKeepTheNoticeUpAndComeBackOnceItHasGone) {
    PlayerNotices notices;
    int told = 0;
    notices.onNotice.Subscribe([&](const PlayerNotices::Notice&) { ++told; });
    notices.Add(Engine::LogLevel::Error, "Cannot write save file /d/SData.json: a");
    notices.Add(Engine::LogLevel::Error, "Cannot write save file /d/Profile_A.json: a");  // the same words
    notices.Advance(0);
    EXPECT_EQ(told, 1);
    // In seconds since the first Advance, with S for kShownSeconds: the repeat is added at S - 1,
    // the notice must still be up at 2S - 1.5, and it must have gone at 2S - 0.5.
    notices.Advance(PlayerNotices::kShownSeconds - 1);
    notices.Add(Engine::LogLevel::Error, "Cannot write save file /d/SData.json: a");
    notices.Advance(0.5);
    notices.Advance(PlayerNotices::kShownSeconds - 1);  // time again from the repeat: still up
    // A repeat only extends the notice on show; onNotice is not called again for it.
    EXPECT_EQ(told, 1);
    EXPECT_EQ(Texts(notices), std::vector<std::string>{"Progress could not be saved"});
    notices.Advance(1);
    EXPECT_TRUE(notices.Shown().empty());
    // The message is the same as before, but its notice has gone, so the words count as new and
    // the player is told a second time.
    notices.Add(Engine::LogLevel::Error, "Cannot write save file /d/SData.json: a");
    notices.Advance(0);
    EXPECT_EQ(told, 2);
    EXPECT_EQ(notices.Shown().size(), 1u);
}

TEST(PlayerNoticesTest, BeyondTheMostShownTheOldestGoesFirst) {
    PlayerNotices notices;
    // Running up to and including the limit adds one notice too many. The number gives each
    // message its own words, so none of them merge: were the limit 4, "warning 0" to "warning 4"
    // would be added and "warning 0" dropped.
    for (std::size_t i = 0; i <= PlayerNotices::kMostShown; ++i)
        notices.Add(Engine::LogLevel::Warning, "warning " + std::to_string(i));
    notices.Advance(0);
    // Fatal on purpose: front() and back() below are undefined on an empty list.
    ASSERT_EQ(notices.Shown().size(), PlayerNotices::kMostShown);
    EXPECT_EQ(notices.Shown().front().text, "warning 1");
    EXPECT_EQ(notices.Shown().back().text, "warning " + std::to_string(PlayerNotices::kMostShown));
}

}  // namespace
}  // namespace Kestrel
