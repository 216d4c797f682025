/*
 * Runs the include check on the real source tree, then on small temporary trees whose violations
 * are known in advance. The real order file is also tested for entries that hold no source, which
 * the include check alone would not notice. The fixture writes a default order file beside a src
 * folder, and a test may replace that file before reading it. Expected reports are compared as
 * whole text, so wording, line numbers and order all count.
 */
#include "architecture/IncludeOrder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TempDirectory.h"

namespace Kestrel::Testing {
namespace {

TEST(IncludeOrderTest, EveryIncludeUnderSrcFollowsTheDeclaredOrder) {
    const std::filesystem::path source = std::filesystem::path(KESTREL_SOURCE_DIR) / "src";
    const IncludeOrder order = IncludeOrder::Read(source / "layers.txt");

    // Joining the violations into one string makes a single failure show the complete list.
    std::string report;
    for (const std::string& violation : order.Check(source)) report += violation + "\n";
    EXPECT_EQ(report, "");
}

// The order file is the one place the layers are written; a line naming a
// folder that was moved or removed would silently hold nothing.
TEST(IncludeOrderTest, EveryDeclaredFolderHoldsSources) {
    const std::filesystem::path source = std::filesystem::path(KESTREL_SOURCE_DIR) / "src";
    const IncludeOrder order = IncludeOrder::Read(source / "layers.txt");
    // An empty order would let the loop below pass without checking anything.
    ASSERT_FALSE(order.Folders().empty());
    for (const std::string& folder : order.Folders()) {
        // Stays false when the folder does not exist; the directory test also keeps the iterator
        // from throwing on a missing path.
        bool holdsSource = false;
        if (std::filesystem::is_directory(source / folder))
            for (const auto& entry : std::filesystem::recursive_directory_iterator(source / folder))
                holdsSource = holdsSource || entry.path().extension() == ".cpp" || entry.path().extension() == ".h";
        EXPECT_TRUE(holdsSource) << "src/layers.txt declares " << folder << ", which holds no source under src/";
    }
}

// A small tree with one file per case; the check must name exactly the
// offending lines.
class IncludeOrderFixtureTest : public ::testing::Test {
protected:
    // The ranks are engine 0, tween 1, game/board 2, game/movement 3 and game/app 4, with
    // frontends and cli sharing 5.
    IncludeOrderFixtureTest() {
        TempDirectory::Write(root / "layers.txt",
                             "# lowest first\nengine\ntween\ngame/board\ngame/movement\ngame/app\nfrontends cli\n");
    }
    void Source(const std::string& path, const std::string& text) { TempDirectory::Write(root / "src" / path, text); }
    // The order file is read again at each call, so the check follows whatever the test last wrote
    // there.
    std::vector<std::string> Check() const {
        return IncludeOrder::Read(root / "layers.txt").Check(root / "src");
    }

    TempDirectory root;
};

TEST_F(IncludeOrderFixtureTest, NamesTheFileAndLineOfEveryIncludeAgainstTheOrder) {
    Source("engine/core/Log.h", "#pragma once\n");
    Source("engine/core/Log.cpp", "#include \"engine/core/Log.h\"\n\n#include \"game/board/Cell.h\"\n");
    Source("engine/core/Window.cpp", "#include <vector>\n#include <SDL2/SDL.h>\n");
    // Spaces around the '#' must not hide the include of tween, which ranks above engine.
    Source("engine/math/Tweened.cpp", "#include \"engine/core/Log.h\"\n  #  include \"tween/Tween.h\"\n");
    Source("tween/Tween.h", "#pragma once\n#include \"engine/core/Log.h\"\n");
    Source("game/board/Cell.h", "#pragma once\n#include \"tween/Tween.h\"\n");
    // The first include stays within game/board and passes; the second goes from rank 2 up to 3.
    Source("game/board/Map.cpp", "#include \"game/board/Cell.h\"\n#include \"game/movement/Vehicle.h\"\n");
    Source("game/movement/Vehicle.h", "#pragma once\n#include \"game/board/Cell.h\"\n");
    Source("game/app/Root.cpp", "#include \"game/movement/Vehicle.h\"\n#include \"frontends/Screen.h\"\n");
    // Platform headers are allowed in frontends, and cli has the same rank, so neither include is
    // reported. Command.h includes this file in turn, which the order check accepts, as it
    // compares ranks and does not look for circles.
    Source("frontends/Screen.h", "#pragma once\n#include <SDL2/SDL.h>\n#include \"cli/Command.h\"\n");
    Source("cli/Command.h", "#pragma once\n#include \"frontends/Screen.h\"\n");
    // "Command.h" resolves beside the source. No game/app/Root.h is written, but its path is
    // enough to place it in game/app, below cli.
    Source("cli/Main.cpp", "#include \"Command.h\"\n#include \"game/app/Root.h\"\n");
    // No line declares game/levels or game, so this file has no folder and is reported without a
    // line number.
    Source("game/levels/Stray.h", "#pragma once\n");

    // Entries follow the sorted file paths, not the order in which the sources were written above.
    EXPECT_EQ(Check(), (std::vector<std::string>{
                           "src/engine/core/Log.cpp:3: engine may not include \"game/board/Cell.h\": game/board "
                           "comes after it in layers.txt",
                           "src/engine/core/Window.cpp:2: engine may not include <SDL2/SDL.h>: only frontends use "
                           "platform libraries",
                           "src/engine/math/Tweened.cpp:2: engine may not include \"tween/Tween.h\": tween comes "
                           "after it in layers.txt",
                           "src/game/app/Root.cpp:2: game/app may not include \"frontends/Screen.h\": frontends "
                           "comes after it in layers.txt",
                           "src/game/board/Map.cpp:2: game/board may not include \"game/movement/Vehicle.h\": "
                           "game/movement comes after it in layers.txt",
                           "src/game/levels/Stray.h: lies in no folder of layers.txt",
                       }));
}

TEST_F(IncludeOrderFixtureTest, ATreeInOrderHasNothingToReport) {
    Source("engine/core/Log.h", "#pragma once\n#include <string>\n");
    Source("tween/Tween.h", "#pragma once\n#include \"engine/core/Log.h\"\n");
    // The last line mentions #include after a comment sign, so the anchored pattern must skip it.
    Source("game/board/Cell.h", "#pragma once\n#include \"tween/Tween.h\"\n// #include is only a word here\n");
    Source("cli/Command.h", "#pragma once\n");
    Source("cli/Main.cpp", "#include \"Command.h\"\n#include \"game/board/Cell.h\"\n");

    EXPECT_EQ(Check(), std::vector<std::string>{});
}

TEST_F(IncludeOrderFixtureTest, AnIncludeOfNoDeclaredFolderIsReported) {
    // The header is neither beside the file nor under a declared folder, so it is reported instead
    // of being passed over.
    Source("game/board/Cell.h", "#pragma once\n#include \"support/TestLoop.h\"\n");

    EXPECT_EQ(Check(), std::vector<std::string>{
                           "src/game/board/Cell.h:2: \"support/TestLoop.h\" is in no folder of layers.txt"});
}

TEST_F(IncludeOrderFixtureTest, FoldersOfOneLineShareARankAndEachLaterLineRanksHigher) {
    // Comment lines, blank lines and the double space must change neither the ranks nor the folder
    // list.
    TempDirectory::Write(root / "layers.txt", "# engine first\n\nengine\n# then the game\ngame/board  game/exits\n\ncli\n");
    const IncludeOrder order = IncludeOrder::Read(root / "layers.txt");

    EXPECT_EQ(order.Folders(), (std::vector<std::string>{"engine", "game/board", "game/exits", "cli"}));
    EXPECT_LT(order.RankOf("engine"), order.RankOf("game/board"));
    EXPECT_EQ(order.RankOf("game/board"), order.RankOf("game/exits"));
    EXPECT_LT(order.RankOf("game/exits"), order.RankOf("cli"));
    EXPECT_EQ(order.FolderOf("game/board/Cell.h"), "game/board");
    // A shared beginning is not enough; the folder name must end at a slash.
    EXPECT_EQ(order.FolderOf("game/boardroom/Cell.h"), std::nullopt);
}

TEST_F(IncludeOrderFixtureTest, AFolderDeclaredTwiceIsRefusedNamingTheLine) {
    TempDirectory::Write(root / "layers.txt", "engine\ngame/board\nengine\n");
    try {
        IncludeOrder::Read(root / "layers.txt");
        // Reached just when reading returns normally, so a missing exception cannot pass
        // unnoticed.
        FAIL() << "a folder declared twice was accepted";
    } catch (const std::runtime_error& error) {
        // The comparison is exact: the line named is that of the second declaration, 3, not of the
        // first.
        EXPECT_EQ(std::string(error.what()), (root / "layers.txt").string() + ":3: engine is declared twice");
    }
}

}  // namespace
}  // namespace Kestrel::Testing
