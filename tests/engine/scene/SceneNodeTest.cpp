/*
 * Checks the node hierarchy: component searches, sibling order, paths, transforms and moves
 * between parents. Each test builds a small tree in a fresh scene, changes it and reads it back
 * through the nodes. Hierarchy order, parent first and then children by sibling index, decides
 * what a search returns. World values are composed from local ones through the parents, so
 * changing a parent has to either recompute a node's local values or let its world placement
 * shift.
 */
#include "engine/scene/SceneNode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "support/HookRecorder.h"
#include "support/MathAssertions.h"
#include "support/TestLoop.h"

namespace Kestrel::Engine {
namespace {

using Testing::HookJournal;
using Testing::HookRecorder;
using Testing::Near;
using Testing::SameRotation;

class Marker : public Component {
public:
    explicit Marker(std::string label) : label(std::move(label)) {}
    std::string label;
};

// A search for Marker finds this type too, while a search for OtherMarker leaves plain markers
// out.
class OtherMarker : public Marker {
public:
    using Marker::Marker;
};

std::vector<std::string> Labels(const std::vector<Marker*>& markers) {
    std::vector<std::string> out;
    for (auto* m : markers) out.push_back(m->label);
    return out;
}

class SceneNodeTest : public ::testing::Test {
protected:
    // Declared before the loop so that it is destroyed after it; hooks run during teardown still
    // write here.
    HookJournal journal;
    Testing::TestLoop test;
};

// Root(r1, r2) -> A(a) -> A1(a1)
//              -> B(b, inactive) -> B1(b1)
//              -> C(c)
TEST_F(SceneNodeTest, ComponentsAreFoundInHierarchyOrderOnActiveNodesOnly) {
    SceneNode* root = test.Scene().CreateNode("Root");
    SceneNode* a = root->CreateChild("A");
    SceneNode* b = root->CreateChild("B");
    SceneNode* c = root->CreateChild("C");
    // The components are added in nearly reverse order, so the results below cannot simply reflect
    // the order of adding.
    c->AddComponent<Marker>("c");
    b->CreateChild("B1")->AddComponent<Marker>("b1");
    b->AddComponent<Marker>("b");
    a->CreateChild("A1")->AddComponent<OtherMarker>("a1");
    a->AddComponent<Marker>("a");
    root->AddComponent<Marker>("r1");
    root->AddComponent<OtherMarker>("r2");
    b->SetActive(false);

    EXPECT_EQ(Labels(root->GetComponentsInChildren<Marker>()), (std::vector<std::string>{"r1", "r2", "a", "a1", "c"}));
    // Passing true includes inactive nodes, which brings back b and b1. B1 was missing before only
    // because its parent is inactive.
    EXPECT_EQ(Labels(root->GetComponentsInChildren<Marker>(true)),
              (std::vector<std::string>{"r1", "r2", "a", "a1", "b", "b1", "c"}));
    EXPECT_EQ(root->GetComponentInChildren<OtherMarker>()->label, "r2");
    EXPECT_EQ(a->GetComponentInChildren<OtherMarker>()->label, "a1");
    EXPECT_EQ(b->GetComponentInChildren<Marker>(), nullptr) << "an inactive node finds nothing";
    EXPECT_EQ(root->GetComponent<Marker>()->label, "r1");
    EXPECT_EQ(Labels(root->GetComponents<Marker>()), (std::vector<std::string>{"r1", "r2"}));
    EXPECT_EQ(test.Scene().FindComponent<OtherMarker>()->label, "r2");

    c->SetSiblingIndex(0);
    EXPECT_EQ(Labels(root->GetComponentsInChildren<Marker>()), (std::vector<std::string>{"r1", "r2", "c", "a", "a1"}))
        << "children follow their sibling order";
}

TEST_F(SceneNodeTest, SiblingIndexCanBeReadAndWritten) {
    SceneNode* root = test.Scene().CreateNode("Root");
    for (const char* name : {"A", "B", "C", "D"}) root->CreateChild(name);
    // Joins the one-letter child names, so that "ACDB" reads as the order of the children.
    auto order = [&] {
        std::string names;
        for (std::size_t i = 0; i < root->GetChildCount(); ++i) names += root->GetChild(i)->GetName();
        return names;
    };
    SceneNode* b = root->Find("B");
    EXPECT_EQ(b->GetSiblingIndex(), 1);
    // The index is the final position: B leaves index 1, C and D move up, and B ends at 3.
    b->SetSiblingIndex(3);
    EXPECT_EQ(order(), "ACDB");
    // Indices out of range are clamped, here to the last place and below, with -5, to the first.
    b->SetSiblingIndex(99);
    EXPECT_EQ(order(), "ACDB");
    b->SetSiblingIndex(-5);
    EXPECT_EQ(order(), "BACD");
    EXPECT_EQ(root->GetSiblingIndex(), 0);
}

TEST_F(SceneNodeTest, PathsFindNodes) {
    SceneNode* board = test.Scene().CreateNode("Board");
    SceneNode* model = board->CreateChild("Pivot")->CreateChild("Model");
    // A path given to the scene starts with the root's name; one given to a node starts at its
    // children and leaves out the node itself.
    EXPECT_EQ(test.Scene().Find("Board/Pivot/Model"), model);
    EXPECT_EQ(board->Find("Pivot/Model"), model);
    EXPECT_EQ(board->Find("Pivot/Missing"), nullptr);
    EXPECT_EQ(model->GetPath(), "Board/Pivot/Model");
    EXPECT_TRUE(model->IsChildOf(board));
    EXPECT_FALSE(board->IsChildOf(model));
}

TEST_F(SceneNodeTest, WorldTransformComposesParentPositionRotationAndScale) {
    SceneNode* parent = test.Scene().CreateNode("Parent");
    parent->SetLocalPosition({10, 0, 0});
    parent->SetLocalRotation(Quat::AngleAxis(90, Vec3::Up()));
    parent->SetLocalScale({2, 2, 2});
    SceneNode* child = parent->CreateChild("Child");
    child->SetLocalPosition({0, 0, 1});
    child->SetLocalEulerAngles({0, 90, 0});

    // The parent's scale turns (0, 0, 1) into (0, 0, 2), its 90 degree turn makes that (2, 0, 0),
    // and its position brings it to (12, 0, 0).
    EXPECT_TRUE(Near(child->GetPosition(), {12, 0, 0})) << "local forward of the parent is world right";
    // Both turns are about the same axis, so they add up: 90 + 90.
    EXPECT_TRUE(SameRotation(child->GetRotation(), Quat::AngleAxis(180, Vec3::Up())));
    EXPECT_TRUE(Near(child->Forward(), Vec3::Back()));
    EXPECT_TRUE(Near(child->Right(), Vec3::Left()));
    EXPECT_TRUE(Near(parent->Forward(), Vec3::Right()));
    EXPECT_TRUE(Near(child->GetLossyScale(), {2, 2, 2}));

    EXPECT_TRUE(Near(parent->InverseTransformPoint({12, 0, 0}), {0, 0, 1}));
    EXPECT_TRUE(Near(parent->TransformPoint({0, 0, 1}), {12, 0, 0}));

    child->SetPosition({10, 4, 0});
    // The same steps backwards: the offset from the parent is (0, 4, 0), the turn about the
    // vertical axis leaves it alone, and dividing by the scale of 2 gives (0, 2, 0).
    EXPECT_TRUE(Near(child->GetLocalPosition(), {0, 2, 0}));
    child->SetRotation(Quat::Identity());
    // The local rotation has to cancel the parent's 90 degrees.
    EXPECT_TRUE(SameRotation(child->GetLocalRotation(), Quat::AngleAxis(-90, Vec3::Up())));
    EXPECT_TRUE(Near(child->Forward(), Vec3::Forward()));
}

TEST_F(SceneNodeTest, ReparentingKeepsTheWorldPlacementOrTheLocalValues) {
    SceneNode* from = test.Scene().CreateNode("From");
    SceneNode* to = test.Scene().CreateNode("To");
    to->SetLocalPosition({0, 0, 5});
    to->SetLocalRotation(Quat::AngleAxis(90, Vec3::Up()));
    SceneNode* kept = from->CreateChild("KeepsWorld");
    kept->SetLocalPosition({1, 0, 0});
    SceneNode* local = from->CreateChild("KeepsLocal");
    local->SetLocalPosition({1, 0, 0});

    kept->SetParent(to, /*keepWorldPosition=*/true);
    local->SetParent(to, /*keepWorldPosition=*/false);

    EXPECT_TRUE(Near(kept->GetPosition(), {1, 0, 0}));
    EXPECT_TRUE(SameRotation(kept->GetRotation(), Quat::Identity()));
    EXPECT_TRUE(Near(local->GetLocalPosition(), {1, 0, 0}));
    // The new parent's turn takes local right to world back, so (1, 0, 0) becomes (0, 0, -1), and
    // adding (0, 0, 5) gives (0, 0, 4).
    EXPECT_TRUE(Near(local->GetPosition(), {0, 0, 4}));
    EXPECT_EQ(to->GetChildCount(), 2u);
    EXPECT_EQ(from->GetChildCount(), 0u);
    EXPECT_EQ(kept->GetParent(), to);

    // Without the second argument the world placement is kept, as the position check below shows.
    kept->SetParent(nullptr);
    EXPECT_EQ(kept->GetParent(), nullptr);
    EXPECT_TRUE(Near(kept->GetPosition(), {1, 0, 0}));
    // From, To and the node just moved to the top level.
    EXPECT_EQ(test.Scene().GetRootCount(), 3u);
}

TEST_F(SceneNodeTest, ANodeCannotBecomeAChildOfItsOwnDescendant) {
    SceneNode* root = test.Scene().CreateNode("Root");
    SceneNode* child = root->CreateChild("Child");
    Engine::LogCapture log;
    root->SetParent(child);
    // A node counts as its own descendant here, so this is refused in the same way.
    root->SetParent(root);
    EXPECT_EQ(log.Messages(LogLevel::Error),
              (std::vector<std::string>{"Cannot make Root a child of its own descendant Root/Child",
                                        "Cannot make Root a child of its own descendant Root"}));
    // A refused move only logs an error; the tree stays as it was.
    EXPECT_EQ(root->GetParent(), nullptr);
    EXPECT_EQ(child->GetParent(), root);
}

TEST_F(SceneNodeTest, ReparentingUnderAnInactiveNodeDisablesAndBackEnables) {
    SceneNode* inactive = test.Scene().CreateNode("Inactive");
    inactive->SetActive(false);
    SceneNode* node = test.Scene().CreateNode("Node");
    node->AddComponent<HookRecorder>(journal, "a");
    journal.clear();

    node->SetParent(inactive);
    EXPECT_FALSE(node->IsActiveInHierarchy());
    // The node's own flag is untouched by the move, which is why leaving the inactive parent is
    // enough to wake it again.
    EXPECT_TRUE(node->IsActiveSelf());
    node->SetParent(nullptr);
    EXPECT_EQ(journal, (HookJournal{"a.Disabled", "a.Enabled"}));
}

TEST_F(SceneNodeTest, ComponentsCanBeAddedAtRunTimeToAnExistingNode) {
    SceneNode* node = test.Scene().CreateNode("Node");
    // Lets the loop run first, so that the component joins a node that has already been through
    // frames.
    test.Frames(2);
    node->AddComponent<HookRecorder>(journal, "late");
    test.Frames(1);
    EXPECT_EQ(journal, (HookJournal{"late.Created", "late.Enabled", "late.FirstFrame", "late.Frame"}));
}

}  // namespace
}  // namespace Kestrel::Engine
