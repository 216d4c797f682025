// Feeds arbitrary bytes to the level scene builder as scenes/level-base.json,
// in a scratch copy of the shipped content: the start-up check and a level
// built on it must refuse with the file, the place and the reason, or build
// a scene that then runs a few frames, without a crash, a leak or undefined
// behaviour.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/runtime/FrameLoop.h"
#include "game/app/LevelScene.h"
#include "game/app/LevelSceneBuilder.h"
#include "game/board/LevelFileReader.h"
#include "support/FuzzGame.h"

namespace {

const std::filesystem::path& ScratchContent() {
    static const std::filesystem::path root = [] {
        auto made = Kestrel::Fuzz::ScratchDirectory() / "content";
        std::filesystem::remove_all(made);
        std::filesystem::copy(KESTREL_CONTENT_DIR, made, std::filesystem::copy_options::recursive);
        return made;
    }();
    return root;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Kestrel;
    const std::filesystem::path& root = ScratchContent();
    std::ofstream(root / LevelSceneBuilder::kBaseScene, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    static const LevelFile level = LevelFileReader::Read(root / "levels" / "04-two-doors.json");

    Engine::FrameLoop loop;
    {
        LevelSceneBuilder builder(loop, root.string(), LevelSceneBuilder::AfterTheLevel::Nothing);
        const std::string checked = builder.CheckGameScene("levels/04-two-doors.json");
        LevelScene scene;
        const std::string loaded = builder.Load(level, scene);
        // What the check finds in the file, building on it finds too.
        if (!checked.empty() && loaded.empty()) std::abort();
        if (loaded.empty())
            for (int frame = 0; frame < 3; ++frame) loop.Step(1.0f / 60.0f);
    }
    return 0;
}
