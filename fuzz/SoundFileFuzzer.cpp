// Feeds arbitrary bytes to the content loader as a sound of the game (a WAV
// file, plain or WAVE_FORMAT_EXTENSIBLE). Loading must answer a clip or none
// without a crash, a leak or undefined behaviour, and the same on a second
// request.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "support/FuzzGame.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Kestrel;
    Fuzz::GameContent content("sounds/input.wav", std::string(reinterpret_cast<const char*>(data), size));
    Engine::DataAsset* clip = content.Library().LoadAsset("sounds/input.wav");
    if (content.Library().LoadAsset("sounds/input.wav") != clip) std::abort();
    return 0;
}
