/*
 * Checks how GameSaverSettings is described to the engine's type registry. The test registers the
 * types, compares the field names in order, then creates an asset through the registry and sends a
 * visitor through its fields. Reading the changed values back through the getters shows that each
 * description reaches the right member.
 */
#include "game/GameSaver/GameSaverTypes.h"

#include <gtest/gtest.h>

#include "engine/data/ComponentTypeRegistry.h"
#include "engine/data/FieldVisitor.h"
#include "support/IgnoringFieldVisitor.h"
#include "game/GameSaver/GameSaverSettings.h"

namespace Kestrel::GameSaver {
namespace {

// Sets every plain value scene data could give the settings.
class AuthoredValues : public Testing::IgnoringFieldVisitor {
public:
    // Flipping the flag and, below, prefixing the text keeps the old value visible in the new one,
    // so a single check covers both the default and the write.
    void Value(bool& v) override { v = !v; }
    void Value(int& v) override { v = 4242; }
    void Value(std::string& v) override { v = "authored" + v; }
    void List(Engine::ListAccess& list) override { lists.push_back(list.Size()); }
    // Adds 1 for an empty reference and 0 for a set one.
    void Reference(Engine::ReferenceAccess& reference) override { references += reference.Get() == nullptr; }
    std::vector<std::size_t> lists;
    int references = 0;
};

TEST(GameSaverTypesTest, SettingsAssetDeclaresItsFieldsInOrder) {
    Engine::ComponentTypeRegistry registry;
    RegisterGameSaverTypes(registry);
    const auto* type = registry.Find("GameSaverSettings");
    // Stops the test here, as the pointer is used from the next line on.
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->kind, Engine::DescribedType::Kind::Asset);
    std::vector<std::string> names;
    for (const auto& field : type->fields.Fields()) names.push_back(field.name);
    EXPECT_EQ(names, (std::vector<std::string>{"_saveName", "_profilePrefix", "_defaultProfileName",
                                               "_savesRelativeDirectory", "_saveOverride", "_profileOverrides",
                                               "_encryptInDevBuilds", "_encryptInRelease", "_encryptionKey"}));

    auto asset = type->createAsset();
    AuthoredValues visitor;
    for (const auto& field : type->fields.Fields()) field.accept(static_cast<Engine::Object*>(asset.get()), visitor);
    // The cast throws if the registry created some other type, which fails the test.
    auto& settings = dynamic_cast<GameSaverSettings&>(*asset);
    // "authoredSData" proves that the default was "SData" and that the visitor wrote to this very
    // field.
    EXPECT_EQ(settings.SaveName(), "authoredSData");
    EXPECT_EQ(settings.ProfilePrefix(), "authoredProfile_");
    EXPECT_EQ(settings.DefaultProfileName(), "authoredDefault");
    EXPECT_EQ(settings.SavesRelativeDirectory(), "authoredProg");
    // The two flags start out different, development off and release on, so flipping them also
    // reveals swapped descriptions.
    EXPECT_TRUE(settings.EncryptInDevBuilds());
    EXPECT_FALSE(settings.EncryptInRelease());
    EXPECT_EQ(settings.EncryptionKey(), 4242);
    EXPECT_EQ(visitor.references, 1);  // no save override by default
    EXPECT_EQ(visitor.lists, std::vector<std::size_t>{0});  // no profile overrides by default
}

}  // namespace
}  // namespace Kestrel::GameSaver
