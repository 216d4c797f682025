// Feeds arbitrary bytes to the content loader as a scene file, and as a
// template or data asset file. Whatever the bytes, loading must answer true
// or false without a crash, a leak or undefined behaviour; and a scene that
// loads must write back to a document that loads again.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>

#include "engine/data/ComponentTypeRegistry.h"
#include "engine/data/ContentLibrary.h"
#include "engine/data/Json.h"
#include "engine/data/TemplateRef.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/data/TestComponents.h"

namespace {

using namespace Kestrel;

// Files the input may refer to, so templates, assets and their faults are reached.
const std::map<std::string, std::string>& FixedFiles() {
    static const std::map<std::string, std::string> files{
        {"assets/palette.json", R"({"format": 1, "asset": "Palette", "fields": {"favourite": "Blue"}})"},
        {"templates/car.json", R"({"format": 1, "template": {"name": "Car", "components": [
            {"type": "Counter", "id": "counter"},
            {"type": "Everything", "id": "self", "fields": {"counter": "counter", "node": "body"}}],
            "children": [{"name": "Body", "id": "body"}]}})"},
        {"templates/loop.json", R"({"format": 1, "template": {"name": "L", "children": [
            {"template": "templates/loop.json"}]}})"},
    };
    return files;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    Engine::FrameLoop loop;
    Engine::ComponentTypeRegistry types;
    DataTesting::RegisterTestComponents(types);
    std::map<std::string, std::string> files = FixedFiles();
    files["scenes/input.json"] = input;
    files["templates/input.json"] = input;
    Engine::ContentLibrary library(loop, types, [&files](const std::string& path) -> std::optional<std::string> {
        auto found = files.find(path);
        if (found == files.end()) return std::nullopt;
        return found->second;
    });
    library.AddScene("Input", "scenes/input.json");
    library.AddScene("Written", "scenes/written.json");

    library.LoadAsset("templates/input.json");
    if (loop.LoadSceneNow("Input")) {
        loop.StepFixed(2);
        const std::string written = library.WriteScene(loop.ActiveScene()).dump();
        files["scenes/written.json"] = written;
        if (!loop.LoadSceneNow("Written")) std::abort();
    }
    return 0;
}
