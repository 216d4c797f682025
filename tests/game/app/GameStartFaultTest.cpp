// Faulty content is refused when the game starts, naming the file, the place
// in it and the reason; nothing hangs on a FIFO or fills memory on a device.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/platform/DataDirectory.h"
#include "game/GameSaver/GameSaverBase.h"
#include "game/GameSaver/SavePlatform.h"
#include "game/app/Game.h"
#include "support/TempDirectory.h"

namespace Kestrel {
namespace {

namespace fs = std::filesystem;
using Testing::TempDirectory;

// One damaged-content case: spoil is run on a fresh copy of the content folder, and each string in
// said must then occur in the answer of Game::Start.
struct StartFault {
    // Becomes the last part of the test's name, so it has to be unique in the table and hold only
    // characters GoogleTest accepts in a name, such as letters and digits.
    const char* title;
    std::function<void(const fs::path& content)> spoil;
    // Fragments leave out what may shift when the content is edited, such as the index of a node
    // after "/nodes/".
    std::vector<std::string> said;  // each is part of what Start answers

    // GoogleTest finds this by argument-dependent lookup and prints the title instead of the raw
    // bytes of the struct.
    friend void PrintTo(const StartFault& fault, std::ostream* out) { *out << fault.title; }
};

// Changes the first occurrence only. When the text is absent, the assertion records a failure and
// leaves this helper alone; the calling test runs on with the file as it was.
void Replace(const fs::path& file, const std::string& from, const std::string& to) {
    std::string text = TempDirectory::Read(file);
    const auto at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from << " in " << file;
    TempDirectory::Write(file, text.replace(at, from.size(), to));
}

// The old file goes first because mkfifo fails on a path that exists. Opening a FIFO for reading
// normally blocks until a writer comes, so a start that opened it could hang.
void Fifo(const fs::path& file) {
    fs::remove(file);
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
}

// Reading /dev/zero never reaches an end, so the link stands in for a file of unlimited size.
void Device(const fs::path& file) {
    fs::remove(file);
    fs::create_symlink("/dev/zero", file);
}

// Nested(3) gives "[[[]]]": balanced brackets, so depth is the only unusual thing about the value.
std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

const std::vector<StartFault>& Faults() {
    static const std::vector<StartFault> faults{
        {"AFifoAsTheInputFlag", [](const fs::path& c) { Fifo(c / "assets/input-flag.json"); },
         {"assets/input-flag.json: not a regular file"}},
        {"AFifoAsAScene", [](const fs::path& c) { Fifo(c / "scenes/level-base.json"); },
         {"scenes/level-base.json: not a regular file"}},
        {"AFifoAsATemplate", [](const fs::path& c) { Fifo(c / "templates/level/ground-tile.json"); },
         {"templates/level/ground-tile.json: not a regular file"}},
        {"AFifoAsASound", [](const fs::path& c) { Fifo(c / "sounds/hit-1.wav"); },
         {"sounds/hit-1.wav: not a regular file"}},
        {"ADeviceAsASound", [](const fs::path& c) { Device(c / "sounds/hit-1.wav"); },
         {"sounds/hit-1.wav: not a regular file"}},
        {"AHugeSound",
         [](const fs::path& c) { fs::resize_file(c / "sounds/hit-1.wav", 2ull << 30); },
         {"sounds/hit-1.wav: too large (2147483648 bytes)"}},
        {"ATemplatePathTooLongToOpen",
         [](const fs::path& c) {
             // The file name comes to 300 + 5 = 305 characters, beyond the 255 bytes that common
             // file systems allow for one name.
             Replace(c / "scenes/level-base.json", "templates/ui/level-windows.json",
                     "templates/" + std::string(300, 'w') + ".json");
         },
         {"scenes/level-base.json: /nodes/", "_controller: \"templates/www", ".json\" cannot be opened: File name too long"}},
        {"AValueNestedDeepInTheTutorialScene",
         [](const fs::path& c) { Replace(c / "scenes/tutorial.json", R"("nodes": [)", R"("deep": )" + Nested(100000) + R"(, "nodes": [)"); },
         {"scenes/tutorial.json: /deep: unknown key"}},
        {"GarbageAfterANulInTheLevelBase",
         [](const fs::path& c) {
             // The explicit length 8 counts the NUL and the seven letters; without it the literal
             // would end at its first character and append nothing.
             TempDirectory::Write(c / "scenes/level-base.json",
                                  TempDirectory::Read(c / "scenes/level-base.json") + std::string("\0garbage", 8));
         },
         {"scenes/level-base.json: line ", "a NUL byte"}},
        {"AKeyGivenTwiceInTheLevelBase",
         [](const fs::path& c) { Replace(c / "scenes/level-base.json", R"("waitSeconds": 1.4)", R"("waitSeconds": 1.4, "waitSeconds": 1)"); },
         {"scenes/level-base.json: /nodes/", "/fields/waitSeconds: key given twice"}},
        {"AnEndWaitPastTheLevelBoundsInTheLevelBase",
         [](const fs::path& c) { Replace(c / "scenes/level-base.json", R"("waitSeconds": 1.4)", R"("waitSeconds": 3e38)"); },
         {"scenes/level-base.json: /nodes/", "/fields/waitSeconds: at most 10 seconds"}},
        {"AMissingSoundOfTheLevelBase",
         [](const fs::path& c) { Replace(c / "scenes/level-base.json", R"("sounds/hit-2.wav")", R"("sounds/hit-9.wav")"); },
         {"scenes/level-base.json: /nodes/", "no content file \"sounds/hit-9.wav\""}},
        {"ATrailingCommaInTheContainer",
         [](const fs::path& c) { Replace(c / "assets/levels.json", R"({"m_SceneName": "01-first-drive"},)", R"({"m_SceneName": "01-first-drive"},,)"); },
         {"assets/levels.json: line 3, column ", "bad JSON"}},
        {"LevelsThatAreNoList",
         [](const fs::path& c) { TempDirectory::Write(c / "assets/levels.json", R"({"format": 1, "asset": "LevelContainer", "fields": {"levels": 5}})"); },
         {"assets/levels.json: /fields/levels: "}},
        {"AnEntryOutsideTheContentFolder",
         [](const fs::path& c) { Replace(c / "assets/levels.json", "01-first-drive", "../../outside/evil"); },
         {"the level ../../outside/evil of assets/levels.json", "not inside the content folder"}},
        {"AnEntryHoldingANul",
         [](const fs::path& c) { Replace(c / "assets/levels.json", "01-first-drive", "01-first\\u0000-drive"); },
         {"the level 01-first\\x00-drive of assets/levels.json", "01-first\\x00-drive.json"}},
    };
    return faults;
}

class GameStartFaultTest : public ::testing::TestWithParam<StartFault> {
protected:
    // Chosen before the test body builds its Game, so progress is kept in the temporary directory.
    GameStartFaultTest() { Engine::DataDirectory::SetProgramChoice(data.Path()); }
    // This body runs before the members are destroyed, so the process-wide save state and
    // directory choice are reset while the folder still exists, and nothing carries over to the
    // next case.
    ~GameStartFaultTest() override {
        GameSaver::GameSaverBase::ForgetEverything();
        GameSaver::SavePlatform::UseProgramDefaults();
        Engine::DataDirectory::SetProgramChoice(std::nullopt);
    }
    TempDirectory data;
    TempDirectory content;
};

TEST_P(GameStartFaultTest, IsRefusedAtStartWithTheFileThePlaceAndTheReason) {
    // Each case spoils its own copy, so the shipped files stay intact and cases can run in any
    // order.
    fs::copy(std::string(KESTREL_SOURCE_DIR) + "/content", content.Path(), fs::copy_options::recursive);
    GetParam().spoil(content.Path());
    Game game(content.Path().string());
    const std::string said = game.Start();
    // An empty answer, which is what a successful start gives, fails here too, since no fragment
    // is found in it.
    for (const std::string& part : GetParam().said) EXPECT_NE(said.find(part), std::string::npos) << said;
    // A raw NUL would cut the message short wherever it is read as a C string; the entry holding
    // one must show it as the four characters \x00.
    EXPECT_EQ(said.find('\0'), std::string::npos) << "the message is whole";
}

INSTANTIATE_TEST_SUITE_P(Content, GameStartFaultTest, ::testing::ValuesIn(Faults()),
                         [](const auto& info) { return std::string(info.param.title); });

TEST(GameStartTest, AMissingContentFolderIsSaidPlainly) {
    Game game("/nonexistent/kestrel-content");
    // Compared whole, unlike the cases above, because nothing in this message varies.
    EXPECT_EQ(game.Start(), "the content folder /nonexistent/kestrel-content does not exist");
}

}  // namespace
}  // namespace Kestrel
