// Feeds arbitrary bytes to the content loader as a template file of the
// game (every game component type, the shipped templates and assets it may
// name). Loading must answer a template or none without a crash, a leak or
// undefined behaviour; a template that loads is copied into a scene, twice,
// and runs a few frames.

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/data/Template.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneNode.h"
#include "support/FuzzGame.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Kestrel;
    Fuzz::GameContent content("templates/input.json", std::string(reinterpret_cast<const char*>(data), size));
    const Engine::Template* made = content.Library().LoadTemplate("templates/input.json");
    if (!made) return 0;
    Engine::SceneNode* parent = content.Loop().ActiveScene().CreateNode("Parent");
    made->Instantiate(*parent);
    content.Loop().StepFixed(2);
    made->Instantiate(content.Loop().ActiveScene());
    content.Loop().StepFixed(2);
    return 0;
}
