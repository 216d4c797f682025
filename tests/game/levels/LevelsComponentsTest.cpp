/*
 * Checks the type descriptions that RegisterLevelsComponents puts into a registry, first by the
 * field and operation names they expose and then by filling a container through them. The filling
 * test hands a described list field to a visitor, then casts the asset to its concrete type and
 * reads the scene names back. Each test starts from an empty registry, so registration has to run
 * before the first lookup.
 */
#include "game/levels/LevelsComponents.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/data/ComponentTypeRegistry.h"
#include "engine/data/FieldVisitor.h"
#include "support/IgnoringFieldVisitor.h"
#include "game/LevelManagement/LevelContainer.h"
#include "game/levels/LevelManager.h"

namespace Kestrel {
namespace {

std::vector<std::string> FieldNames(const Engine::DescribedType& type) {
    std::vector<std::string> names;
    // Names are collected in declaration order, so comparing the result with a list also checks
    // the order and the number of fields.
    for (auto& field : type.fields.Fields()) names.push_back(field.name);
    return names;
}

// Fills every list with the given names and every string with the next name.
class NamesVisitor : public Testing::IgnoringFieldVisitor {
public:
    explicit NamesVisitor(std::vector<std::string> names) : _names(std::move(names)) {}
    // Takes the name at the index List has reached; an index past the end gives an empty string.
    void Value(std::string& v) override { v = _next < _names.size() ? _names[_next] : ""; }
    void List(Engine::ListAccess& list) override {
        list.Resize(_names.size());
        // The counter is a member on purpose: VisitElement leads through Struct to Value, and
        // Value reads _next to know which element it is filling. With a local counter both
        // elements would get the same name.
        for (_next = 0; _next < list.Size(); ++_next) list.VisitElement(_next, *this);
    }
    // An element without this field is passed over, and its other fields keep their values.
    void Struct(const Engine::FieldList& fields, void* object) override {
        if (auto* name = fields.Find("m_SceneName")) name->accept(object, *this);
    }

private:
    std::vector<std::string> _names;
    std::size_t _next = 0;
};

// Scene files name these fields; renaming one breaks every authored level.
TEST(LevelsComponentsTest, SceneDataNamesOfTheLevelTypes) {
    Engine::ComponentTypeRegistry registry;
    RegisterLevelsComponents(registry);
    struct Case {
        const char* type;
        std::vector<std::string> fields;
    };
    for (const Case& c : {Case{"LevelContainer", {"levelOverride", "levels"}},
                          Case{"LevelManagerBase", {"levels", "levelConfig"}},
                          Case{"LevelManager", {"levels", "levelConfig", "sequenceCycles"}},
                          Case{"DevelopLevelManager", {"levels", "levelConfig", "sequenceCycles"}},
                          Case{"LevelConfig", {"levelManager"}},
                          Case{"LevelSequencesContainer", {"sequences"}}}) {
        const Engine::DescribedType* type = registry.Find(c.type);
        // Stops the test here, because the next line dereferences the pointer.
        ASSERT_NE(type, nullptr) << c.type;
        EXPECT_EQ(FieldNames(*type), c.fields) << c.type;
    }
    auto* manager = registry.Find("LevelManager");
    for (const char* operation : {"LoadNext", "ReloadCurrentLevel", "LoadPrev"})
        EXPECT_NE(std::find(manager->operations.begin(), manager->operations.end(), operation),
                  manager->operations.end())
            << operation;
}

TEST(LevelsComponentsTest, ContainerIsFilledThroughItsDeclaredFields) {
    Engine::ComponentTypeRegistry registry;
    RegisterLevelsComponents(registry);
    const Engine::DescribedType* type = registry.Find("LevelContainer");
    ASSERT_NE(type, nullptr);
    auto asset = type->createAsset();
    NamesVisitor visitor({"Forest", "Harbour"});
    // The visitor interface carries objects as void*, so the cast decides which base's address is
    // passed on; passing a pointer to another base could give a different address.
    type->fields.Find("levels")->accept(static_cast<Engine::Object*>(asset.get()), visitor);
    auto* container = dynamic_cast<LevelManagement::LevelContainer*>(asset.get());
    ASSERT_NE(container, nullptr);
    ASSERT_EQ(container->Count(), 2);
    EXPECT_EQ(container->GetLevelScene(0)->SceneName(), "Forest");
    EXPECT_EQ(container->GetLevelScene(1)->SceneName(), "Harbour");
}

}  // namespace
}  // namespace Kestrel
