/*
 * Checks that preferences keep typed values in memory, write them on Save and read them back
 * through SetFile. Most tests put a file in place, start a log capture, then call SetFile, because
 * reading and its messages happen in that call. Damaged content is moved aside and play starts
 * empty, while a file that may not be read stays where it is and blocks Save. The exact messages
 * are compared wherever their text does not depend on the system.
 */
#include "engine/platform/Preferences.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "support/TempDirectory.h"

namespace Kestrel::Engine {
namespace {

using Testing::TempDirectory;

class PreferencesTest : public ::testing::Test {
protected:
    TempDirectory dir;
    // Built from dir, so it must be declared after it. Nothing in the fixture creates the prefs
    // folder, so a first Save has to.
    std::filesystem::path file = dir / "prefs" / "preferences.json";
};

TEST_F(PreferencesTest, ValuesSurviveSavingAndReadingBack) {
    {
        Preferences prefs;
        prefs.SetFile(file);
        prefs.SetInt("isDevelopment", 1);
        // 0.3 has no exact binary form; the check below uses plain equality, so the written text
        // must carry enough digits to give back the same float.
        prefs.SetFloat("volume", 0.3f);
        // Quotes and a line break must be escaped in JSON, or the file could not be read back.
        prefs.SetString("name", "Kestrel \"quoted\"\n");
        prefs.SetInt("removed", 5);
        prefs.DeleteKey("removed");
        ASSERT_TRUE(prefs.Save());
    }
    // A second object, so the values can only come from the file.
    Preferences again;
    again.SetFile(file);
    EXPECT_EQ(again.GetInt("isDevelopment"), 1);
    EXPECT_EQ(again.GetFloat("volume"), 0.3f);
    EXPECT_EQ(again.GetString("name"), "Kestrel \"quoted\"\n");
    EXPECT_FALSE(again.HasKey("removed"));
}

TEST_F(PreferencesTest, MissingKeysAndKeysOfAnotherKindAnswerTheFallback) {
    Preferences prefs;
    prefs.SetString("text", "7");
    // The text "7" is not converted to a number: a key of another kind counts as absent.
    EXPECT_EQ(prefs.GetInt("text", -1), -1);
    EXPECT_EQ(prefs.GetFloat("missing", 2.5f), 2.5f);
    EXPECT_EQ(prefs.GetString("missing", "none"), "none");
    EXPECT_TRUE(prefs.Save()) << "without a file the store lives in memory";
}

TEST_F(PreferencesTest, ChangesStayInMemoryUntilSaved) {
    Preferences prefs;
    prefs.SetFile(file);
    prefs.SetInt("a", 1);
    EXPECT_FALSE(std::filesystem::exists(file));
    prefs.Save();
    prefs.SetInt("a", 2);
    Preferences reader;
    reader.SetFile(file);
    // The reader sees the saved 1, not the 2 that only the first object holds.
    EXPECT_EQ(reader.GetInt("a"), 1);
}

TEST_F(PreferencesTest, ADamagedFileIsReportedWithThePlaceAndKeptAside) {
    // The second line breaks off at "tru": with its leading space, column 10 is the space where
    // the e should be, as the message says.
    TempDirectory::Write(file, "{\"a\": 1,\n \"b\": tru }");
    LogCapture log;
    Preferences prefs;
    prefs.SetFile(file);
    prefs.SetInt("c", 3);
    // Saves to the original path after the damaged text was moved, so the copy must still hold the
    // old text.
    prefs.Save();

    EXPECT_EQ(log.Messages(LogLevel::Error),
              std::vector<std::string>{"Preferences file " + file.string() +
                                       " is damaged: parse error at line 2, column 10: syntax error while parsing "
                                       "value - invalid literal; last read: '\"b\": tru '; it was kept as " +
                                       file.string() + ".damaged, and preferences start empty"});
    EXPECT_EQ(TempDirectory::Read(file.string() + ".damaged"), "{\"a\": 1,\n \"b\": tru }");
    // The entry for a was well formed, but nothing is taken over from a damaged file.
    EXPECT_FALSE(prefs.HasKey("a"));
}

TEST_F(PreferencesTest, ANumberNoDoubleHoldsIsADamagedFileNotACrash) {
    // Found by the preferences fuzzer: the parser throws out_of_range, not parse_error.
    TempDirectory::Write(file, R"({"isDevelopment": 1, "volume": 222222e22122})");
    LogCapture log;
    Preferences prefs;
    prefs.SetFile(file);
    // Stops here if no message was logged, since the next check reads the first one.
    ASSERT_EQ(log.Messages(LogLevel::Error).size(), 1u);
    EXPECT_EQ(log.Messages(LogLevel::Error)[0],
              "Preferences file " + file.string() + " is damaged: number overflow parsing '222222e22122'; it was kept as " +
                  file.string() + ".damaged, and preferences start empty");
    EXPECT_FALSE(prefs.HasKey("isDevelopment"));
}

TEST_F(PreferencesTest, AFileThatIsNotAnObjectIsRefused) {
    // Valid JSON, so the parser accepts it; the refusal comes from the check that the top level is
    // an object.
    TempDirectory::Write(file, "[1, 2]");
    LogCapture log;
    Preferences prefs;
    prefs.SetFile(file);
    EXPECT_EQ(log.Messages(LogLevel::Error),
              std::vector<std::string>{"Preferences file " + file.string() +
                                       " is damaged: it holds a array, not an object of keys; it was kept as " +
                                       file.string() + ".damaged, and preferences start empty"});
}

TEST_F(PreferencesTest, ValuesPreferencesCannotHoldAreNamedAndIgnored) {
    TempDirectory::Write(file, R"({"flag": true, "big": 12345678901, "n": 4})");
    LogCapture log;
    Preferences prefs;
    prefs.SetFile(file);
    // Only flag is reported. The number in big is kept, although it does not fit an int.
    EXPECT_EQ(log.Messages(LogLevel::Warning),
              std::vector<std::string>{"Preferences file " + file.string() +
                                       ": key flag holds a boolean, which preferences cannot keep; it is ignored"});
    EXPECT_EQ(prefs.GetInt("n"), 4);
    // 12345678901 is above the int limit of 2147483647, so GetInt gives the fallback while
    // GetFloat gives the nearest float.
    EXPECT_EQ(prefs.GetInt("big", -1), -1) << "too big for an int: never cut down to a wrong value";
    EXPECT_EQ(prefs.GetFloat("big"), 12345678901.0f);
}

TEST_F(PreferencesTest, ASaveThatCannotWriteSaysSo) {
    // A plain file in the middle of the path means the folder for the preferences cannot be
    // created.
    TempDirectory::Write(dir / "blocker", "a file where a directory should be");
    Preferences prefs;
    prefs.SetFile(dir / "blocker" / "preferences.json");
    prefs.SetInt("a", 1);
    // Started after SetFile, so the one error counted is from Save.
    LogCapture log;
    EXPECT_FALSE(prefs.Save());
    ASSERT_EQ(log.Count(LogLevel::Error), 1u);
    // Searching backwards from position 0 can only match at the start, so this tests the prefix
    // and leaves the system's own reason open.
    EXPECT_EQ(log.Messages(LogLevel::Error)[0].rfind("Could not write preferences " +
                                                         (dir / "blocker" / "preferences.json").string() + ": ",
                                                     0),
              0u);
}

// What cannot be read is logged, left as it is (never written over while it
// is the file) and play goes on with empty preferences: a FIFO used to hang
// every front-end, /dev/zero or a 1.5 GB file to end in bad_alloc.
TEST_F(PreferencesTest, AFileThatMayNotBeReadIsLoggedLeftInPlaceAndNeverWrittenOver) {
    struct Case {
        const char* title;
        // The lambdas capture the fixture to reach file, which a plain function pointer could not
        // do. The loop ignores the path they return.
        std::function<std::filesystem::path()> make;
        std::string reason;
    };
    namespace fs = std::filesystem;
    // Neither mkfifo nor create_symlink makes parent folders.
    fs::create_directories(file.parent_path());
    const Case cases[] = {
        {"a FIFO", [&] { ::mkfifo(file.c_str(), 0600); return file; }, "not a regular file (a FIFO)"},
        {"a directory", [&] { fs::create_directories(file); return file; }, "not a regular file (a directory)"},
        {"/dev/zero", [&] { fs::create_symlink("/dev/zero", file); return file; },
         "not a regular file (a character device)"},
        {"a 1.5 GB file",
         [&] {
             TempDirectory::Write(file, "{");
             // Extends the one written byte to 1536 * 2^20 = 1610612736 bytes, the number named in
             // the expected reason.
             fs::resize_file(file, 1536ull << 20);
             return file;
         },
         "too large (1610612736 bytes)"},
    };
    for (const Case& c : cases) {
        // Removes what the case before left behind; for a symbolic link that is the link itself,
        // not its target.
        fs::remove_all(file);
        c.make();
        // Does not follow links, so the /dev/zero case is recorded as a link, and replacing the
        // link with a regular file would show.
        const auto kind = fs::symlink_status(file).type();
        LogCapture log;
        Preferences prefs;
        prefs.SetFile(file);
        EXPECT_FALSE(prefs.HasKey("a")) << c.title;
        prefs.SetInt("a", 1);
        // Save has to fail while the unreadable file is in place. The count of one error below
        // means that this refusal logs no second one.
        EXPECT_FALSE(prefs.Save()) << c.title;
        const std::vector<std::string> errors = log.Messages(LogLevel::Error);
        ASSERT_EQ(errors.size(), 1u) << c.title;
        EXPECT_EQ(errors[0].rfind("Preferences file " + file.string() + " cannot be read: ", 0), 0u) << errors[0];
        EXPECT_NE(errors[0].find(c.reason), std::string::npos) << c.title << ": " << errors[0];
        EXPECT_EQ(fs::symlink_status(file).type(), kind) << c.title << " is left as it was";
    }
    // The large file of the last case is still there after the loop, and its size shows that Save
    // did not cut it down.
    EXPECT_EQ(fs::file_size(file), 1536ull << 20);
}

}  // namespace
}  // namespace Kestrel::Engine
