/*
 * Checks copying a node, with its components and children, under a new parent while the program
 * runs. One scene holds references that point inside the copied part and others that point out of
 * it, and the test follows both kinds into the copy. The remaining tests deal with the content
 * library that copying relies on: it is looked up by frame loop, and without one the copy is
 * refused.
 */
#include "engine/data/Instantiate.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "ContentFixture.h"
#include "engine/scene/Scene.h"

namespace Kestrel::DataTesting {
namespace {

class InstantiateTest : public ContentFixture {
protected:
    InstantiateTest() {
        // "Container" is what gets copied. Its references to "inner" and "place" lie within it,
        // while "outside" sits on another node. The disabled counter and the inactive child are
        // there to show that these states are copied too.
        files["scenes/s.json"] = R"({"format": 1, "nodes": [
            {"name": "Outside", "components": [{"type": "Counter", "id": "outside"}]},
            {"name": "Containers", "id": "parent", "position": [0, 0, 10]},
            {"name": "Container", "position": [1, 0, 0], "rotation": [0, 90, 0], "components": [
                {"type": "Counter", "id": "inner", "enabled": false, "fields": {"count": 3}},
                {"type": "Everything", "id": "all", "fields": {
                    "node": "place", "counter": "inner", "counters": ["inner", "outside"],
                    "onPoke": [{"target": "inner", "operation": "Bump"}, {"target": "outside", "operation": "Bump"}]}}],
             "children": [{"name": "Place", "id": "place", "active": false}]}]})";
    }
};

TEST_F(InstantiateTest, ACopyPointsIntoItselfKeepsOutsideReferencesAndItsLocalPlacement) {
    ASSERT_TRUE(Load("scenes/s.json"));
    auto* original = Find<Everything>("Container");
    Engine::SceneNode* parent = Active().Find("Containers");
    auto* outside = Find<Counter>("Outside");

    // Given a component, the call copies the whole node it sits on and returns the matching
    // component of the copy.
    Everything* copy = Engine::Instantiate(*original, *parent);
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy, original);
    Engine::SceneNode& node = copy->GetNode();
    EXPECT_EQ(node.GetParent(), parent);
    // The new parent stands at (0, 0, 10) and the copy keeps its local (1, 0, 0), so it is placed
    // relative to that parent and does not stay where the original is.
    EXPECT_EQ(node.GetLocalPosition(), original->GetNode().GetLocalPosition());
    EXPECT_EQ(node.GetLocalRotation(), original->GetNode().GetLocalRotation());

    auto* innerCopy = node.GetComponent<Counter>();
    EXPECT_EQ(copy->node.Get(), node.Find("Place"));
    EXPECT_FALSE(node.Find("Place")->IsActiveSelf());
    EXPECT_EQ(copy->counter.Get(), innerCopy);
    EXPECT_EQ(innerCopy->count, 3);
    EXPECT_FALSE(innerCopy->IsEnabled());
    ASSERT_EQ(copy->counters.size(), 2u);
    // One list with both kinds of reference: the first entry is redirected to the copy's counter,
    // the second still names the shared one.
    EXPECT_EQ(copy->counters[0].Get(), innerCopy);
    EXPECT_EQ(copy->counters[1].Get(), outside);
    EXPECT_TRUE(copy->IsCreated());

    // The event's targets follow the same rule. The copy's counter goes from 3 to 4, the
    // original's stays at 3, and the outside one is bumped once.
    copy->onPoke.Raise();
    EXPECT_EQ(innerCopy->count, 4);
    EXPECT_EQ(original->counter->count, 3);
    EXPECT_EQ(outside->count, 1);
}

TEST(InstantiateWithoutLibraryTest, ALaterLibraryForTheSameLoopOutlivesAnEarlierOne) {
    Testing::TestLoop loop;
    Engine::ComponentTypeRegistry types;
    RegisterTestComponents(types);
    auto noFiles = [](const std::string&) -> std::optional<std::string> { return std::nullopt; };
    auto first = std::make_unique<Engine::ContentLibrary>(loop.Loop(), types, noFiles);
    Engine::ContentLibrary second(loop.Loop(), types, noFiles);
    // Destroyed after the second library was made for the same loop. Its cleanup must not remove
    // the entry that now belongs to the second.
    first.reset();

    EXPECT_EQ(Engine::ContentLibrary::Of(loop.Loop()), &second);
    Engine::SceneNode* node = loop.Scene().CreateNode("Original");
    node->AddComponent<Counter>()->count = 2;
    Engine::SceneNode* parent = loop.Scene().CreateNode("Parent");
    Engine::SceneNode* copy = Engine::Instantiate(*node, *parent);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetComponent<Counter>()->count, 2);
}

TEST(InstantiateWithoutLibraryTest, IsRefusedWithAMessage) {
    Testing::TestLoop loop;
    Engine::SceneNode* node = loop.Scene().CreateNode("Lonely");
    Engine::LogCapture log;
    // This loop has no library, so the result is null, with one error naming the node.
    EXPECT_EQ(Engine::Instantiate(*node, *node), nullptr);
    EXPECT_EQ(log.Messages(Engine::LogLevel::Error),
              (std::vector<std::string>{"Lonely cannot be copied: no content library serves this frame loop"}));
}

}  // namespace
}  // namespace Kestrel::DataTesting
