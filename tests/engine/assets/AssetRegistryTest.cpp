/*
 * Checks that a registry keeps one shared object per path, whether it came in through the loader,
 * Create or Add. Pointer comparisons show that repeated requests return the same object, and two
 * asset types show that asking for the wrong type gives null.
 */
#include "engine/assets/AssetRegistry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Handle.h"

namespace Kestrel::Engine {
namespace {

struct Settings : DataAsset {
    int value = 0;
};
struct Palette : DataAsset {};

TEST(AssetRegistryTest, AnAssetIsMadeOnceAndSharedByPath) {
    AssetRegistry assets;
    int made = 0;
    assets.SetLoader([&](std::string_view path) -> std::unique_ptr<DataAsset> {
        if (path != "GameSaverSettings") return nullptr;
        // Counts real constructions, so a total of 1 after two loads proves that the second was
        // answered by the registry.
        ++made;
        return std::make_unique<Settings>();
    });
    auto* first = assets.Load<Settings>("GameSaverSettings");
    ASSERT_NE(first, nullptr);
    first->value = 5;
    EXPECT_EQ(assets.Load<Settings>("GameSaverSettings"), first);
    EXPECT_EQ(first->GetPath(), "GameSaverSettings");
    EXPECT_EQ(made, 1);
    EXPECT_EQ(assets.Load("Missing"), nullptr);
    EXPECT_EQ(assets.Load<Palette>("GameSaverSettings"), nullptr) << "an asset of another kind is not handed out";
}

TEST(AssetRegistryTest, CreateInMemoryReturnsTheExistingAssetOfThatPath) {
    AssetRegistry assets;
    auto* created = assets.Create<Settings>("Tuning");
    EXPECT_EQ(assets.Create<Settings>("Tuning"), created);
    EXPECT_EQ(assets.Create<Palette>("Tuning"), nullptr);
    // The refused Palette has left no entry behind.
    EXPECT_EQ(assets.Count(), 1u);
}

TEST(AssetRegistryTest, AddingASecondAssetUnderAPathKeepsTheFirstAlive) {
    AssetRegistry assets;
    auto* first = static_cast<Settings*>(assets.Add("Tuning", std::make_unique<Settings>()));
    // Taken before the second Add, so it would notice if the first asset were replaced and
    // destroyed.
    Handle<Settings> handle(first);
    LogCapture log;
    EXPECT_EQ(assets.Add("Tuning", std::make_unique<Settings>()), first);
    EXPECT_TRUE(handle.IsAlive()) << "scenes that point at the asset must not be left dangling";
    EXPECT_EQ(log.Messages(LogLevel::Error), std::vector<std::string>{"Asset Tuning exists already; the second one is dropped"});
}

}  // namespace
}  // namespace Kestrel::Engine
