// Feeds arbitrary bytes to the content loader as a data asset file of the
// game (the input flag, the save settings and every other asset kind the
// game registers). Loading must answer an asset or none without a crash, a
// leak or undefined behaviour, and the same asset on a second request.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "support/FuzzGame.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Kestrel;
    Fuzz::GameContent content("assets/input.json", std::string(reinterpret_cast<const char*>(data), size));
    Engine::DataAsset* asset = content.Library().LoadAsset("assets/input.json");
    if (content.Library().LoadAsset("assets/input.json") != asset) std::abort();
    return 0;
}
