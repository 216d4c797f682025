// A level file the reader accepts must be safe to play: feeds arbitrary
// bytes to the reader and plays every small level it accepts through its
// level scene, one swipe in each direction, as touch drags. Nothing may
// crash, leak or hit undefined behaviour, and every turn must end.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/assets/BoolEvent.h"
#include "engine/platform/ScreenInfo.h"
#include "engine/platform/TouchInput.h"
#include "game/app/LevelScene.h"
#include "game/app/LevelSceneBuilder.h"
#include "game/board/LevelFileReader.h"
#include "support/FuzzGame.h"

namespace {

// Larger boards are the benchmarks' business; the fuzzer wants many inputs a second.
constexpr int kMostCells = 144;
constexpr int kFramesPerTurn = 60 * 60;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Kestrel;
    LevelFile level;
    try {
        level = LevelFileReader::Parse(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.json");
    } catch (const LevelFileError&) {
        return 0;
    }
    if (level.rows * level.columns > kMostCells) return 0;
    Fuzz::ScratchDirectory();
    Engine::FrameLoop loop;
    loop.Screen().SetSize(1440, 2560);
    LevelSceneBuilder builder(loop, KESTREL_CONTENT_DIR, LevelSceneBuilder::AfterTheLevel::Nothing);
    LevelScene scene;
    if (!builder.Load(level, scene).empty()) std::abort();  // an accepted level must load
    loop.StepFixed();
    const Engine::Vec2 centre{720, 1280};
    for (const Engine::Vec2 drag : {Engine::Vec2{0, 600}, Engine::Vec2{600, 0}, Engine::Vec2{0, -600},
                                    Engine::Vec2{-600, 0}}) {
        loop.Input().Press(centre);
        loop.Input().MoveTo(centre + drag);
        loop.Input().Release(centre + drag);
        loop.StepFixed(4);
        int frames = 0;
        while (scene.input && !scene.input->IsActive()) {
            if (++frames > kFramesPerTurn) std::abort();  // a turn that never ends
            loop.StepFixed();
        }
    }
    return 0;
}
