/*
 * Holds the real source tree to an exact list of known include circles, then tries the search on
 * small trees written into a temporary directory. The fixture puts each file under a src folder
 * and searches from there, so expected names are relative to src, as in the real list. The small
 * trees cover includes found beside a file, forward declarations, outside headers, and classes
 * that only lead into a circle.
 */
#include "architecture/IncludeCircles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TempDirectory.h"

namespace Kestrel::Testing {
namespace {

// The circles still in the tree. A new circle fails this test: cut it (an
// interface the lower class owns, or the shared piece moved out) rather than
// adding it here. A circle cut is struck off.
TEST(IncludeCirclesTest, TheTreeHasNoCircleBeyondTheOnesStillToBeCut) {
    // The whole list is compared, so a circle that disappears fails the test too until its entry
    // is removed. Neighbouring string literals without a comma between them form one entry, and
    // both the classes within an entry and the entries themselves must stay in name order.
    EXPECT_EQ(IncludeCircles::Find(std::filesystem::path(KESTREL_SOURCE_DIR) / "src"),
              (std::vector<std::string>{
                  "engine/camera/CameraShakeService <-> engine/camera/CameraShaker",
                  "engine/data/ContentLibrary <-> engine/data/DependencyContainer <-> engine/data/NodeTreeBuilder "
                  "<-> engine/data/SceneContext",
                  "engine/particles/ParticleSystem <-> engine/particles/ParticleWorld",
                  "engine/runtime/FrameLoop <-> engine/scene/Component <-> engine/scene/OperationRegistry <-> "
                  "engine/scene/Scene <-> engine/scene/SceneNode",
                  "engine/runtime/Routine <-> engine/runtime/RoutineScheduler",
                  "engine/ui/Canvas <-> engine/ui/UiSystem",
                  "game/LevelManagement/LevelBase <-> game/LevelManagement/LevelConfigBase <-> "
                  "game/LevelManagement/LevelManagerBase",
                  "game/app/HintRequest <-> game/app/RunningGame",
                  "game/exits/ExitHandler <-> game/exits/ExitTile",
                  "game/movement/AcrossLineChecker <-> game/movement/MapSlideBoard",
                  "game/movement/MoveableObjectData <-> game/movement/TileMover",
              }));
}

class IncludeCirclesFixtureTest : public ::testing::Test {
protected:
    void Source(const std::string& path, const std::string& text) { TempDirectory::Write(root / "src" / path, text); }
    std::vector<std::string> Find() const { return IncludeCircles::Find(root / "src"); }

    TempDirectory root;
};

TEST_F(IncludeCirclesFixtureTest, AClassWhoseSourceIncludesAHeaderThatIncludesItBackIsACircle) {
    // The writer reads what the library remembers; the library's source
    // writes through the writer.
    Source("data/Library.h", "#pragma once\n");
    Source("data/Library.cpp", "#include \"data/Library.h\"\n#include \"data/Writer.h\"\n");
    // A forward declaration is no include; the writer's edge to the library comes from its source
    // alone.
    Source("data/Writer.h", "#pragma once\nclass Library;\n");
    // "Writer.h" is found beside the source and resolves to data/Writer itself, so it adds no
    // edge.
    Source("data/Writer.cpp", "#include \"Writer.h\"\n#include \"data/Library.h\"\n");
    // The reader uses the library but nothing uses the reader, so it stays out of the circle.
    Source("data/Reader.h", "#pragma once\n#include \"data/Library.h\"\n#include <vector>\n");

    EXPECT_EQ(Find(), std::vector<std::string>{"data/Library <-> data/Writer"});

    // Without this include just the edge from Writer to Library is left, and one direction makes
    // no circle.
    Source("data/Library.cpp", "#include \"data/Library.h\"\n");
    EXPECT_EQ(Find(), std::vector<std::string>{});
}

TEST_F(IncludeCirclesFixtureTest, EveryClassOfALongerCircleIsNamedOnceAndSeparateCirclesApart) {
    // The circle runs from a/A to b/B to c/C and back, partly through headers and partly through
    // sources.
    Source("a/A.h", "#pragma once\n#include \"b/B.h\"\n");
    Source("b/B.h", "#pragma once\n");
    Source("b/B.cpp", "#include \"b/B.h\"\n#include \"c/C.h\"\n");
    Source("c/C.h", "#pragma once\n");
    // The missing header matches no class of the tree and is ignored.
    Source("c/C.cpp", "#include \"a/A.h\"\n#include \"missing/Elsewhere.h\"\n");
    // No x/Y.h is written, yet the name still resolves to the class x/Y, which Y.cpp makes known.
    Source("x/X.h", "#pragma once\n#include \"x/Y.h\"\n");
    Source("x/Y.cpp", "#include \"X.h\"\n");
    // x/Z leads into the second circle without being reached from it, so it must not be named.
    Source("x/Z.h", "#pragma once\n#include \"x/X.h\"\n");

    EXPECT_EQ(Find(), (std::vector<std::string>{"a/A <-> b/B <-> c/C", "x/X <-> x/Y"}));
}

}  // namespace
}  // namespace Kestrel::Testing
