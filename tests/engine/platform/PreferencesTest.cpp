/*
 * Follows preferences between memory and a JSON file: SetFile reads the file, setters change
 * memory only, and Save writes the values out. A missing key or a value of the wrong kind answers
 * the caller's fallback. A file that cannot be read as an object is reported, kept under a
 * .damaged name, and the store starts empty. Problems in a file are logged during SetFile, so
 * tests about them start the log capture first.
 */
#include "engine/platform/Preferences.h"

#include <gtest/gtest.h>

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
    // Built from dir, which must therefore be declared first, as members are initialised in that
    // order. The prefs folder does not exist until something is written there.
    std::filesystem::path file = dir / "prefs" / "preferences.json";
};

TEST_F(PreferencesTest, ValuesSurviveSavingAndReadingBack) {
    {
        // This scope ends the first store, so the second can get its values only from the file.
        Preferences prefs;
        prefs.SetFile(file);
        prefs.SetInt("isDevelopment", 1);
        prefs.SetFloat("volume", 0.3f);
        prefs.SetString("name", "Kestrel \"quoted\"\n");
        prefs.SetInt("removed", 5);
        prefs.DeleteKey("removed");
        ASSERT_TRUE(prefs.Save());
    }
    Preferences again;
    again.SetFile(file);
    EXPECT_EQ(again.GetInt("isDevelopment"), 1);
    // 0.3 has no exact binary form, yet the text in the file must bring back the very same float.
    EXPECT_EQ(again.GetFloat("volume"), 0.3f);
    EXPECT_EQ(again.GetString("name"), "Kestrel \"quoted\"\n");
    EXPECT_FALSE(again.HasKey("removed"));
}

TEST_F(PreferencesTest, MissingKeysAndKeysOfAnotherKindAnswerTheFallback) {
    Preferences prefs;
    prefs.SetString("text", "7");
    // Text that looks like a number is not converted, so the fallback -1 answers and not 7.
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
    // A second store sees what is on disk: the 1 that was saved, not the 2 set afterwards.
    Preferences reader;
    reader.SetFile(file);
    EXPECT_EQ(reader.GetInt("a"), 1);
}

TEST_F(PreferencesTest, ADamagedFileIsReportedWithThePlaceAndKeptAside) {
    // The literal breaks off on the second line at column 10, the blank where the e of true should
    // be, and the message must point there.
    TempDirectory::Write(file, "{\"a\": 1,\n \"b\": tru }");
    LogCapture log;
    Preferences prefs;
    prefs.SetFile(file);
    prefs.SetInt("c", 3);
    // Saving after the damage must leave the .damaged copy alone; it is compared below with the
    // original text.
    prefs.Save();

    EXPECT_EQ(log.Messages(LogLevel::Error),
              std::vector<std::string>{"Preferences file " + file.string() +
                                       " is damaged: parse error at line 2, column 10: syntax error while parsing "
                                       "value - invalid literal; last read: '\"b\": tru '; it was kept as " +
                                       file.string() + ".damaged, and preferences start empty"});
    EXPECT_EQ(TempDirectory::Read(file.string() + ".damaged"), "{\"a\": 1,\n \"b\": tru }");
    EXPECT_FALSE(prefs.HasKey("a"));
}

TEST_F(PreferencesTest, ANumberNoDoubleHoldsIsADamagedFileNotACrash) {
    // Found by the preferences fuzzer: the parser throws out_of_range, not parse_error.
    TempDirectory::Write(file, R"({"isDevelopment": 1, "volume": 222222e22122})");
    LogCapture log;
    Preferences prefs;
    prefs.SetFile(file);
    ASSERT_EQ(log.Messages(LogLevel::Error).size(), 1u);
    EXPECT_EQ(log.Messages(LogLevel::Error)[0],
              "Preferences file " + file.string() + " is damaged: number overflow parsing '222222e22122'; it was kept as " +
                  file.string() + ".damaged, and preferences start empty");
    // This key was well formed, but a damaged file is dropped as a whole and nothing is taken from
    // its readable part.
    EXPECT_FALSE(prefs.HasKey("isDevelopment"));
}

TEST_F(PreferencesTest, AFileThatIsNotAnObjectIsRefused) {
    // This is valid JSON, so the parser accepts it and the kind of the top value has to be checked
    // separately.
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
    // Only flag is warned about. 12345678901 is a number and stays readable as a float, but it
    // exceeds the largest 32-bit int, 2147483647, so GetInt answers its fallback.
    TempDirectory::Write(file, R"({"flag": true, "big": 12345678901, "n": 4})");
    LogCapture log;
    Preferences prefs;
    prefs.SetFile(file);
    EXPECT_EQ(log.Messages(LogLevel::Warning),
              std::vector<std::string>{"Preferences file " + file.string() +
                                       ": key flag holds a boolean, which preferences cannot keep; it is ignored"});
    EXPECT_EQ(prefs.GetInt("n"), 4);
    EXPECT_EQ(prefs.GetInt("big", -1), -1) << "too big for an int: never cut down to a wrong value";
    EXPECT_EQ(prefs.GetFloat("big"), 12345678901.0f);
}

TEST_F(PreferencesTest, ASaveThatCannotWriteSaysSo) {
    TempDirectory::Write(dir / "blocker", "a file where a directory should be");
    Preferences prefs;
    prefs.SetFile(dir / "blocker" / "preferences.json");
    prefs.SetInt("a", 1);
    // Starts after SetFile, so the one error counted is from Save.
    LogCapture log;
    EXPECT_FALSE(prefs.Save());
    ASSERT_EQ(log.Count(LogLevel::Error), 1u);
    // rfind limited to position 0 matches only at the start, which leaves the reason after the
    // colon open.
    EXPECT_EQ(log.Messages(LogLevel::Error)[0].rfind("Could not write preferences " +
                                                         (dir / "blocker" / "preferences.json").string() + ": ",
                                                     0),
              0u);
}

}  // namespace
}  // namespace Kestrel::Engine
