// The read-only marker on field declarations: kept through inheritance, the
// registry and described structs, and nothing else about the field changes.

#include <gtest/gtest.h>

#include "engine/data/ComponentTypeRegistry.h"
#include "engine/data/CustomReadOnly.h"
#include "engine/data/StructDescription.h"
#include "engine/data/TypeDescription.h"
#include "engine/scene/Component.h"

namespace Kestrel::Engine {
namespace {

struct Place {
    int row = 0;
    int column = 0;
    static void Describe(StructDescription<Place>& type) {
        type.Field("row", &Place::row);
        // The marker is passed along with the declaration and belongs to this one field; row above
        // stays writable.
        type.Field("column", &Place::column, CustomReadOnly);
    }
};

class Tile : public Component {
public:
    int authored = 0;
    int computed = 0;
    static void Describe(TypeDescription<Tile>& type) {
        type.Field("authored", &Tile::authored);
        type.Field("computed", &Tile::computed, CustomReadOnly);
    }
};

class Fence : public Tile {
public:
    Place place;
    static void Describe(TypeDescription<Fence>& type) {
        // Brings in both of Tile's fields with their markers, so Fence ends up with 2 + 1 = 3
        // fields.
        type.Inherits<Tile>();
        type.Field("place", &Fence::place);
    }
};

TEST(CustomReadOnlyTest, MarkedFieldsAreReadOnlyThroughInheritanceAndTheRegistry) {
    ComponentTypeRegistry registry;
    const DescribedType& fence = registry.Register<Fence>();
    // A struct counts as one field: place adds one to the total, not its row and column.
    ASSERT_EQ(fence.fields.Size(), 3u);
    EXPECT_FALSE(fence.fields.Find("authored")->readOnly);
    EXPECT_TRUE(fence.fields.Find("computed")->readOnly);
    // A marked member does not mark the field that holds the struct: place stays writable although
    // its column is read-only, which shows when Place's own fields are looked up.
    EXPECT_FALSE(fence.fields.Find("place")->readOnly);
    EXPECT_TRUE(StructFields<Place>().Find("column")->readOnly);
    EXPECT_FALSE(StructFields<Place>().Find("row")->readOnly);
}

}  // namespace
}  // namespace Kestrel::Engine
