/*
 * Registers the board's component types and checks what scene data may address by name: their
 * fields, operations and injections. A renamed or reordered field shows up here.
 */
#include "game/board/BoardComponents.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/data/ComponentTypeRegistry.h"

namespace Kestrel {
namespace {

// Keeps the order of declaration, which the comparisons below depend on.
std::vector<std::string> FieldNames(const Engine::DescribedType& type) {
    std::vector<std::string> names;
    for (const auto& field : type.fields.Fields()) names.push_back(field.name);
    return names;
}

TEST(BoardComponentsTest, SceneDataSeesTheDeclaredFieldsBaseFirst) {
    Engine::ComponentTypeRegistry registry;
    RegisterBoardComponents(registry);

    const Engine::DescribedType* ground = registry.Find("EnvironmentTile");
    ASSERT_NE(ground, nullptr);
    // The vectors compare in order, so the inherited fields must come before the tile's own
    // _walls.
    EXPECT_EQ(FieldNames(*ground), (std::vector<std::string>{"_size", "_model", "_walls"}));

    const Engine::DescribedType* map = registry.Find("MapBuilder");
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(FieldNames(*map), (std::vector<std::string>{"_tilemap", "_groundParent", "_grid"}));
    EXPECT_EQ(map->operations, std::vector<std::string>{"MakeArray"});
    EXPECT_EQ(map->injections.size(), 1u);

    // These types are only checked for being known under their names.
    for (const char* name : {"TileGrid", "FenceTile", "GridMaker", "BaseTile"}) EXPECT_NE(registry.Find(name), nullptr) << name;
}

}  // namespace
}  // namespace Kestrel
