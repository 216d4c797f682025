// Feeds arbitrary bytes to the content loader as a scene file of the game,
// with every game component type and the shipped templates and assets it may
// name. Loading must answer true or false without a crash, a leak or
// undefined behaviour; a scene that loads runs a few frames, and must write
// back to a document that loads again.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/scene/Scene.h"
#include "support/FuzzGame.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Kestrel;
    Fuzz::GameContent content("scenes/input.json", std::string(reinterpret_cast<const char*>(data), size));
    content.Library().AddScene("Input", "scenes/input.json");
    content.Library().AddScene("Written", "scenes/written.json");
    if (!content.Loop().LoadSceneNow("Input")) return 0;
    content.Loop().StepFixed(3);
    content.SetFile("scenes/written.json", content.Library().WriteScene(content.Loop().ActiveScene()).dump());
    if (!content.Loop().LoadSceneNow("Written")) std::abort();
    return 0;
}
