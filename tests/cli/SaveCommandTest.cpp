/*
 * Runs the built kestrel program through the shell and checks what its `save` subcommands print,
 * return and leave on disk. The fixture gives a test its own data directory and deletes it before
 * and after. Save() adds that directory to the arguments and passes them to Run(), which captures
 * the exit status and both output streams. The directory is the state that successive runs within
 * a test share, so a later run sees the file an earlier one wrote.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>

namespace {

namespace fs = std::filesystem;

struct Result {
    int exitCode;
    std::string out;
    std::string err;
};

// A file that cannot be opened reads as an empty string, not as an error.
std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

constexpr const char* kNewPlayerJson =
    R"({"DisplayLevel":1,"Attempts":1,"Tutorial":false,"Index":0,"LevelIndex":0,"CycleIndex":0,"Seed":123})";

// What show prints for the same record: indented by two spaces and ended by a newline, where the
// stored form has neither.
constexpr const char* NewPlayerShown = R"({
  "DisplayLevel": 1,
  "Attempts": 1,
  "Tutorial": false,
  "Index": 0,
  "LevelIndex": 0,
  "CycleIndex": 0,
  "Seed": 123
}
)";

class SaveCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // The test's name and the process id keep tests in parallel processes apart. The directory
        // is only named here, so a test starts without one unless it makes it.
        _dataDirectory = fs::temp_directory_path() /
                         ("kestrel-cli-" + std::string(test->name()) + "-" + std::to_string(::getpid()));
        fs::remove_all(_dataDirectory);
    }
    void TearDown() override { fs::remove_all(_dataDirectory); }

    // `kestrel save ARGS --data-dir <this test's directory>`
    Result Save(const std::string& arguments) {
        return Run("save " + arguments + " --data-dir '" + _dataDirectory.string() + "'");
    }

    // The program and its arguments; `kestrel` is put in front of them unless
    // the caller names the program itself.
    Result Run(const std::string& arguments, bool prefixProgram = true) {
        const std::string base = _dataDirectory.string();
        // The captures lie beside the data directory, not in it: the shell creates them before the
        // program starts, and the test of `path` needs the directory to stay absent.
        const std::string out = base + ".out", err = base + ".err";
        const std::string program = prefixProgram ? std::string("'") + KESTREL_BINARY + "' " : "";
        const std::string command = program + arguments + " >'" + out + "' 2>'" + err + "'";
        const int status = std::system(command.c_str());
        // A program ended by a signal has no exit status and gives -1, which matches no expected
        // value.
        Result result{WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadAll(out), ReadAll(err)};
        fs::remove(out);
        fs::remove(err);
        return result;
    }

    fs::path SaveFile() const { return _dataDirectory / "Prog" / "SData.json"; }
    void WriteSaveFile(const std::string& bytes) {
        fs::create_directories(SaveFile().parent_path());
        std::ofstream(SaveFile(), std::ios::binary) << bytes;
    }

    fs::path _dataDirectory;
};

TEST_F(SaveCommandTest, ShowOnANewDataDirectoryWritesTheNewPlayersRecordAndSaysSo) {
    Result result = Save("show --dev");
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, NewPlayerShown);
    EXPECT_EQ(result.err, "kestrel save: there was no record in " + SaveFile().string() +
                              "; wrote the new player's record\n");
    EXPECT_EQ(ReadAll(SaveFile()), kNewPlayerJson);
}

TEST_F(SaveCommandTest, ShowPrintsAScrambledRecordAsPlainJson) {
    Save("show");
    std::string scrambled = ReadAll(SaveFile());
    // Without --dev the record is stored at three bytes for one: the 99 bytes of the JSON become
    // 297.
    EXPECT_EQ(scrambled.size(), 3 * std::string(kNewPlayerJson).size());  // release builds scramble

    Result again = Save("show");
    EXPECT_EQ(again.exitCode, 0) << again.err;
    EXPECT_EQ(again.out, NewPlayerShown);
    EXPECT_EQ(again.err, "");
    EXPECT_EQ(ReadAll(SaveFile()), scrambled);
}

TEST_F(SaveCommandTest, ShowReadsTheProgressAsTheGameDoes) {
    WriteSaveFile(R"({"DisplayLevel":4,"Attempts":7,"Tutorial":true,"Index":3,"LevelIndex":3,"CycleIndex":1,"Seed":123})");
    Result result = Save("--dev show");
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, R"({
  "DisplayLevel": 4,
  "Attempts": 7,
  "Tutorial": true,
  "Index": 3,
  "LevelIndex": 3,
  "CycleIndex": 1,
  "Seed": 123
}
)");
}

TEST_F(SaveCommandTest, ShowOfAFileWithTheWrongScramblingReportsItThenStartsOver) {
    WriteSaveFile(R"({"DisplayLevel":4,"Attempts":7,"Tutorial":true,"Index":3,"LevelIndex":3,"CycleIndex":1,"Seed":123})");
    Result result = Save("show");  // a release build expects a scrambled file
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out, NewPlayerShown);
    EXPECT_NE(result.err.find("kestrel save: error: Decryption of json save failed\n"), std::string::npos) << result.err;
    EXPECT_NE(result.err.find("kestrel save: " + SaveFile().string() + " held no readable record; kept it as " +
                              SaveFile().string() + ".damaged and wrote the new player's record over it\n"),
              std::string::npos)
        << result.err;
}

// Whatever went wrong, the last line says what became of the file, and the
// status says whether the record shown is the one in the file.
TEST_F(SaveCommandTest, ShowSaysWhatHappenedWhenTheRecordCannotBeReadOrWritten) {
    struct Case {
        const char* name;
        std::function<void()> make;
        int exitCode;
        std::string lastLine;
    };
    const std::string file = SaveFile().string();
    const Case cases[] = {
        {"a directory in its place", [&] { fs::create_directories(SaveFile()); }, 1,
         file + " could not be read and was left as it is; the new player's record below was not written"},
        {"a FIFO in its place",
         [&] {
             fs::create_directories(SaveFile().parent_path());
             ::mkfifo(SaveFile().c_str(), 0600);
         },
         1, file + " could not be read and was left as it is; the new player's record below was not written"},
        {"a saves directory that cannot be made",
         [&] {
             fs::create_directories(_dataDirectory);
             std::ofstream(_dataDirectory / "Prog") << "a file";
         },
         1, "there was no record in " + file + ", and the new player's record could not be written there"},
        {"no file", [] {}, 0, "there was no record in " + file + "; wrote the new player's record"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp runs once for the whole test, so the loop clears the directory itself; otherwise
        // the directory or FIFO from one case would still stand in the next.
        fs::remove_all(_dataDirectory);
        c.make();
        // Opening a FIFO for reading blocks until a writer comes. timeout ends such a hang after
        // 20 seconds with status 124, which fails the check below. It has to come first in the
        // command, so Run is told not to put the program in front.
        Result result = Run("timeout 20 '" + std::string(KESTREL_BINARY) + "' save show --dev --data-dir '" +
                            _dataDirectory.string() + "'", false);
        EXPECT_EQ(result.exitCode, c.exitCode) << result.err;
        EXPECT_EQ(result.out, NewPlayerShown);
        const std::string err = result.err;
        ASSERT_FALSE(err.empty());
        // Starting at size - 2 skips the newline that ends the text and finds the one before the
        // last line. For "a\nb\n" the search starts at index 2, finds index 1, and the last line
        // is "b\n". With a single line there is no earlier newline and the whole text is taken.
        const std::size_t lastStart = err.rfind('\n', err.size() - 2);
        EXPECT_EQ(err.substr(lastStart == std::string::npos ? 0 : lastStart + 1),
                  "kestrel save: " + c.lastLine + "\n");
        // The earlier lines must not claim a write either when the status says the record shown is
        // not in the file.
        if (c.exitCode != 0) {
            EXPECT_EQ(err.find("wrote the new player's record"), std::string::npos) << err;
        }
    }
}

TEST_F(SaveCommandTest, PathNamesTheSaveFileAndTouchesNothing) {
    Result result = Save("path");
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out, SaveFile().string() + "\n");
    EXPECT_FALSE(fs::exists(_dataDirectory));
}

TEST_F(SaveCommandTest, ResetDeletesEverySaveFile) {
    Save("show");
    std::ofstream(SaveFile().parent_path() / "Profile_Anna.json") << "x";
    Result result = Save("reset");
    EXPECT_EQ(result.exitCode, 0) << result.err;
    // The count covers the record that show wrote and the extra file added above. The directory
    // itself has to survive, because is_empty throws on a missing path.
    EXPECT_EQ(result.out, "deleted 2 files in " + SaveFile().parent_path().string() + "\n");
    EXPECT_TRUE(fs::is_empty(SaveFile().parent_path()));
    EXPECT_EQ(Save("show --dev").out, NewPlayerShown);
}

TEST_F(SaveCommandTest, WrongUsageIsRefusedWithTheReason) {
    struct Case {
        const char* arguments;
        const char* reason;
    };
    // Save still appends --data-dir to the empty arguments, so the first case shows that an option
    // alone does not stand in for a subcommand.
    for (Case c : {Case{"", "a subcommand is required"}, Case{"load", "unknown subcommand 'load'"},
                   Case{"show extra", "unexpected argument 'extra'"}}) {
        Result result = Save(c.arguments);
        EXPECT_EQ(result.exitCode, 2) << c.arguments;
        EXPECT_EQ(result.err, std::string("kestrel save: ") + c.reason +
                                  "\nUsage: kestrel save show|path|reset\n")
            << c.arguments;
    }
}

}  // namespace
