/*
 * Registers the app's components and checks that BoolEvent is described as a data asset that can
 * be filled field by field. The type is found by name, an instance is made through it, each
 * described field is passed to a writer, and the getters then show what arrived.
 */
#include "game/app/AppComponents.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/data/ComponentTypeRegistry.h"
#include "engine/data/FieldVisitor.h"
#include "support/IgnoringFieldVisitor.h"
#include "engine/assets/BoolEvent.h"

namespace Kestrel {
namespace {

// Sets every string and bool field it meets, as a scene-data loader would.
class AssetDataWriter : public Testing::IgnoringFieldVisitor {
public:
    void Value(bool& v) override { v = false; }
    // The running number makes the order of the fields visible: nameId is visited first and
    // becomes "from data 1", description becomes "from data 2". Bools do not advance it.
    void Value(std::string& v) override { v = "from data " + std::to_string(++strings); }
    int strings = 0;
};

TEST(AppComponentsTest, EventsAreDataAssetsWhoseFieldsSceneDataSets) {
    Engine::ComponentTypeRegistry registry;
    RegisterAppComponents(registry);
    const auto* type = registry.Find("BoolEvent");
    ASSERT_NE(type, nullptr);
    ASSERT_EQ(type->kind, Engine::DescribedType::Kind::Asset);
    std::vector<std::string> names;
    for (const auto& field : type->fields.Fields()) names.push_back(field.name);
    EXPECT_EQ(names, (std::vector<std::string>{"nameId", "description", "isActive"}));
    ASSERT_NE(registry.Find("Event"), nullptr);

    auto asset = type->createAsset();
    AssetDataWriter writer;
    for (const auto& field : type->fields.Fields())
        field.accept(static_cast<Engine::Object*>(asset.get()), writer);
    auto* flag = dynamic_cast<Engine::BoolEvent*>(asset.get());
    ASSERT_NE(flag, nullptr);
    EXPECT_EQ(flag->NameId(), "from data 1");
    EXPECT_EQ(flag->Description(), "from data 2");
    EXPECT_FALSE(flag->IsActive());
}

}  // namespace
}  // namespace Kestrel
