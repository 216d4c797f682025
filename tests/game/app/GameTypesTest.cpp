#include "game/app/GameTypes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "engine/data/ComponentTypeRegistry.h"
#include "engine/data/Json.h"
#include "engine/data/SceneContext.h"

namespace Kestrel {
namespace {

namespace fs = std::filesystem;

using Kind = Engine::DescribedType::Kind;

// The type names a scene, template or data asset file uses: "type" of every
// component, "asset" of an asset file.
void CollectTypeNames(const Engine::Json& value, bool isComponentList, std::set<std::pair<std::string, Kind>>& names) {
    if (value.is_array()) {
        for (const auto& item : value) {
            if (isComponentList && item.is_object() && item.contains("type") && item["type"].is_string())
                names.insert({item["type"].get<std::string>(), Kind::Component});
            CollectTypeNames(item, false, names);
        }
    } else if (value.is_object()) {
        for (const auto& [key, member] : value.items()) CollectTypeNames(member, key == "components", names);
    }
}

// Types are registered under their class names, so renaming a class would
// rename it for scene files too: the names the shipped content uses must all
// still be registered, and as the kind the files use them as.
TEST(GameTypesTest, EveryTypeTheShippedContentNamesIsRegisteredAsThatKind) {
    Engine::ComponentTypeRegistry registry;
    RegisterGameTypes(registry);
    Engine::RegisterSceneContextTypes(registry);  // as every content library does

    std::set<std::pair<std::string, Kind>> names;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(KESTREL_SOURCE_DIR) / "content")) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        const Engine::Json document = Engine::Json::parse(in, nullptr, false);
        ASSERT_FALSE(document.is_discarded()) << entry.path();
        if (document.is_object() && document.contains("asset") && document["asset"].is_string())
            names.insert({document["asset"].get<std::string>(), Kind::Asset});
        CollectTypeNames(document, false, names);
    }
    ASSERT_GT(names.size(), 30u) << "the content names too few types for this to tell anything";

    for (const auto& [name, kind] : names) {
        const Engine::DescribedType* type = registry.Find(name);
        ASSERT_NE(type, nullptr) << name << " is named in content/ but not registered";
        EXPECT_EQ(type->kind, kind) << name;
    }
}

}  // namespace
}  // namespace Kestrel
