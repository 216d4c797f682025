/*
 * Pins down when component hooks run and in which order. Recorders append "label.Hook" to a shared
 * journal; a test changes nodes or components, steps frames, then takes the journal, which empties
 * it so that the next check sees only newer hooks. Creation and enabling run as soon as the node
 * is active, per-frame hooks wait for the loop, and destruction completes at the end of a frame.
 * The last tests move a node from inside its own hook while its siblings are still being visited.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/runtime/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneNode.h"
#include "support/HookRecorder.h"
#include "support/TestLoop.h"

namespace Kestrel::Engine {
namespace {

using Testing::HookJournal;
using Testing::HookRecorder;

// Runs an action on its own node from one hook, as a component that moves
// itself elsewhere when it wakes or goes to sleep would.
class ActsInAHook : public Component {
public:
    enum class Hook { Created, Enabled, Disabled };
    ActsInAHook(Hook hook, std::function<void(SceneNode&)> action) : _hook(hook), _action(std::move(action)) {}

protected:
    void OnCreated() override { Act(Hook::Created); }
    void OnEnabled() override { Act(Hook::Enabled); }
    void OnDisabled() override { Act(Hook::Disabled); }

private:
    void Act(Hook hook) {
        // The action is taken out of the member before it is called, so it runs at most once.
        // Moving the node can trigger further hooks, and a nested call then finds the member empty
        // instead of moving the node again.
        if (hook == _hook && _action) std::exchange(_action, nullptr)(GetNode());
    }

    Hook _hook;
    std::function<void(SceneNode&)> _action;
};

class ComponentLifecycleTest : public ::testing::Test {
protected:
    // Takes what the journal holds so far and clears it.
    HookJournal Take() { return std::exchange(journal, {}); }

    HookJournal journal;  // outlives the loop, whose teardown still runs hooks
    Testing::TestLoop test;
};

// Adding to an active node runs Created and Enabled inside AddComponent, before any frame.
// FirstFrame comes once, right before the first Frame.
TEST_F(ComponentLifecycleTest, OnAnActiveNodeCreationAndEnablingRunAtOnceAndTheFirstFrameHookAtTheNextFrame) {
    SceneNode* node = test.Scene().CreateNode("Node");
    node->AddComponent<HookRecorder>(journal, "a");
    EXPECT_EQ(Take(), (HookJournal{"a.Created", "a.Enabled"}));

    test.Frames(1);
    EXPECT_EQ(Take(), (HookJournal{"a.FirstFrame", "a.Frame"}));
    test.Frames(2);
    EXPECT_EQ(Take(), (HookJournal{"a.Frame", "a.Frame"}));
}

TEST_F(ComponentLifecycleTest, AComponentOfAnInactiveNodeIsNotCreatedUntilTheNodeIsFirstActivated) {
    SceneNode* parent = test.Scene().CreateNode("Parent");
    SceneNode* child = parent->CreateChild("Child");
    parent->SetActive(false);
    // The child's component is added before the parent's, so the order checked below can only come
    // from the hierarchy and not from the order of adding.
    child->AddComponent<HookRecorder>(journal, "child");
    parent->AddComponent<HookRecorder>(journal, "parent");
    test.Frames(3);
    EXPECT_EQ(Take(), HookJournal{});

    parent->SetActive(true);
    EXPECT_EQ(Take(), (HookJournal{"parent.Created", "parent.Enabled", "child.Created", "child.Enabled"}));
    test.Frames(1);
    EXPECT_EQ(Take(), (HookJournal{"parent.FirstFrame", "child.FirstFrame", "parent.Frame", "child.Frame"}))
        << "hooks follow creation order, which followed the hierarchy";
}

TEST_F(ComponentLifecycleTest, DeactivatingANodeDisablesTheComponentsBelowItAndReactivatingEnablesThem) {
    SceneNode* parent = test.Scene().CreateNode("Parent");
    SceneNode* child = parent->CreateChild("Child");
    SceneNode* inactiveChild = parent->CreateChild("InactiveChild");
    parent->AddComponent<HookRecorder>(journal, "parent");
    child->AddComponent<HookRecorder>(journal, "child");
    // This child is switched off by its own flag, not just through its parent. Reactivating the
    // parent must therefore leave it asleep, with its component still not created.
    inactiveChild->SetActive(false);
    inactiveChild->AddComponent<HookRecorder>(journal, "sleeper");
    test.Frames(1);
    // Drops the Created, Enabled, FirstFrame and Frame entries of the two active components, so
    // that a repeat of the one-time hooks would show up below.
    Take();

    parent->SetActive(false);
    EXPECT_EQ(Take(), (HookJournal{"parent.Disabled", "child.Disabled"}));
    test.Frames(2);
    EXPECT_EQ(Take(), HookJournal{}) << "inactive components get no per-frame hook";

    parent->SetActive(true);
    EXPECT_EQ(Take(), (HookJournal{"parent.Enabled", "child.Enabled"})) << "created once, first frame once";
    test.Frames(1);
    EXPECT_EQ(Take(), (HookJournal{"parent.Frame", "child.Frame"}));
    EXPECT_FALSE(inactiveChild->IsActiveInHierarchy());
    EXPECT_FALSE(inactiveChild->GetComponent<HookRecorder>()->IsCreated());
}

TEST_F(ComponentLifecycleTest, ADisabledComponentIsCreatedButWaitsForItsFirstFrameUntilEnabled) {
    SceneNode* node = test.Scene().CreateNode("Node");
    // Added to an inactive node so that it can be disabled before creation.
    node->SetActive(false);
    auto* recorder = node->AddComponent<HookRecorder>(journal, "a");
    recorder->SetEnabled(false);
    node->SetActive(true);
    test.Frames(2);
    // Creation depends on the node alone, so it happens despite the disabled component. Enabled,
    // FirstFrame and Frame all wait for SetEnabled(true).
    EXPECT_EQ(Take(), HookJournal{"a.Created"});

    recorder->SetEnabled(true);
    EXPECT_EQ(Take(), HookJournal{"a.Enabled"});
    test.Frames(1);
    EXPECT_EQ(Take(), (HookJournal{"a.FirstFrame", "a.Frame"}));
    recorder->SetEnabled(false);
    test.Frames(1);
    // SetEnabled(false) comes before the step, so the frame adds no "a.Frame" after the Disabled
    // entry.
    EXPECT_EQ(Take(), HookJournal{"a.Disabled"});
}

// Creates another component from its per-frame hook, once.
class Spawner : public Component {
public:
    Spawner(HookJournal& journal) : _journal(journal) {}

protected:
    void OnFrame() override {
        // Without this guard each frame would add one more component, and the second frame in the
        // test would journal another "spawner.Frame".
        if (_spawned) return;
        _spawned = true;
        GetNode().AddComponent<HookRecorder>(_journal, "spawned");
        _journal.push_back("spawner.Frame");
    }

private:
    HookJournal& _journal;
    bool _spawned = false;
};

TEST_F(ComponentLifecycleTest, AComponentAddedDuringAFrameStartsAtTheNextFrame) {
    SceneNode* node = test.Scene().CreateNode("Node");
    node->AddComponent<Spawner>(journal);
    test.Frames(1);
    // The new component's two hooks precede "spawner.Frame" because AddComponent runs them before
    // it returns to the spawner, which writes its own entry last. No "spawned.Frame" follows in
    // the same frame, even though the component is already enabled.
    EXPECT_EQ(Take(), (HookJournal{"spawned.Created", "spawned.Enabled", "spawner.Frame"}));
    test.Frames(1);
    EXPECT_EQ(Take(), (HookJournal{"spawned.FirstFrame", "spawned.Frame"}));
}

// The nodes are created in the opposite order and the components alternate between them. Following
// node creation would give 2, 1, 3 and finishing one node at a time 1, 3, 2, so only the order of
// the components' own creation yields 1, 2, 3.
TEST_F(ComponentLifecycleTest, PerFrameHooksRunInCreationOrder) {
    SceneNode* second = test.Scene().CreateNode("Second");
    SceneNode* first = test.Scene().CreateNode("First");
    first->AddComponent<HookRecorder>(journal, "1");
    second->AddComponent<HookRecorder>(journal, "2");
    first->AddComponent<HookRecorder>(journal, "3");
    test.Frames(1);
    Take();
    test.Frames(1);
    EXPECT_EQ(Take(), (HookJournal{"1.Frame", "2.Frame", "3.Frame"}));
}

TEST_F(ComponentLifecycleTest, DestroyingAComponentRunsDisabledAndDestroyedAtTheEndOfTheFrame) {
    SceneNode* node = test.Scene().CreateNode("Node");
    auto* doomed = node->AddComponent<HookRecorder>(journal, "doomed");
    node->AddComponent<HookRecorder>(journal, "kept");
    test.Frames(1);
    Take();
    Handle<HookRecorder> handle(doomed);

    test.Loop().Destroy(doomed);
    EXPECT_TRUE(handle.IsAlive()) << "the object exists until the end of the frame";
    // Both recorders have the same type and the doomed one was added first, so a lookup that still
    // counted it would return "doomed".
    EXPECT_EQ(node->GetComponent<HookRecorder>()->Label(), "kept") << "a removed component is no longer found";
    test.Frames(1);

    // The kept component's Frame entry separates the two hooks: Disabled runs before the frame's
    // per-frame hooks, Destroyed after them.
    EXPECT_EQ(Take(), (HookJournal{"doomed.Disabled", "kept.Frame", "doomed.Destroyed"}));
    EXPECT_FALSE(handle.IsAlive());
    EXPECT_EQ(handle.Get(), nullptr);
    EXPECT_EQ(node->GetComponentCount(), 1u);
}

TEST_F(ComponentLifecycleTest, DestroyingADisabledComponentRunsOnlyItsDestroyedHook) {
    SceneNode* node = test.Scene().CreateNode("Node");
    auto* recorder = node->AddComponent<HookRecorder>(journal, "a");
    recorder->SetEnabled(false);
    // Removes the Disabled entry that SetEnabled(false) has just caused. Destroying must not add a
    // second one, since the component is already disabled.
    Take();
    test.Loop().Destroy(recorder);
    test.Frames(1);
    EXPECT_EQ(Take(), HookJournal{"a.Destroyed"});
}

TEST_F(ComponentLifecycleTest, AComponentThatWasNeverCreatedGetsNoHooksWhenDestroyed) {
    SceneNode* node = test.Scene().CreateNode("Node");
    node->SetActive(false);
    // The journal stays empty in this test, so the handle is the only proof that the component was
    // destroyed at all.
    Handle<HookRecorder> handle(node->AddComponent<HookRecorder>(journal, "a"));
    test.Loop().Destroy(node);
    test.Frames(1);
    EXPECT_EQ(Take(), HookJournal{});
    EXPECT_FALSE(handle.IsAlive());
}

TEST_F(ComponentLifecycleTest, DestroyingANodeDestroysItsSubtreeAndEveryHandleSeesIt) {
    SceneNode* root = test.Scene().CreateNode("Root");
    SceneNode* child = root->CreateChild("Child");
    SceneNode* grandchild = child->CreateChild("Grandchild");
    root->AddComponent<HookRecorder>(journal, "root");
    child->AddComponent<HookRecorder>(journal, "child");
    grandchild->AddComponent<HookRecorder>(journal, "grandchild");
    test.Frames(1);
    Take();
    Handle<SceneNode> childHandle(child);
    Handle<SceneNode> grandchildHandle(grandchild);
    Handle<Component> componentHandle(grandchild->GetComponent<HookRecorder>());

    test.Loop().Destroy(child);
    // Destroy marks the whole subtree at once, while the objects themselves live on until the
    // frame ends.
    EXPECT_TRUE(child->IsBeingDestroyed());
    EXPECT_TRUE(grandchild->IsBeingDestroyed());
    EXPECT_TRUE(childHandle.IsAlive());
    test.Frames(1);

    // Teardown goes node by node from the top: the child gets both of its hooks before the
    // grandchild gets its first. Here even the Disabled hooks come after "root.Frame", unlike when
    // a single component is destroyed directly.
    EXPECT_EQ(Take(), (HookJournal{"root.Frame", "child.Disabled", "child.Destroyed", "grandchild.Disabled",
                                   "grandchild.Destroyed"}))
        << "a node marked for destruction gets no per-frame hooks";
    EXPECT_FALSE(childHandle.IsAlive());
    EXPECT_FALSE(grandchildHandle.IsAlive());
    EXPECT_FALSE(componentHandle.IsAlive());
    EXPECT_EQ(root->GetChildCount(), 0u);
    // Only the root's recorder is left of the three.
    EXPECT_EQ(test.Loop().LiveComponentCount(), 1u);
}

TEST_F(ComponentLifecycleTest, DestroyingTwiceOrDestroyingAParentAndChildInOneFrameRunsEachHookOnce) {
    SceneNode* root = test.Scene().CreateNode("Root");
    SceneNode* child = root->CreateChild("Child");
    child->AddComponent<HookRecorder>(journal, "child");
    Take();
    test.Loop().Destroy(child);
    test.Loop().Destroy(root);
    // The child is now requested twice directly and once through its root, yet must be torn down
    // only once.
    test.Loop().Destroy(child);
    test.Frames(1);
    // No FirstFrame or Frame appears, because the nodes were marked before their first frame
    // began.
    EXPECT_EQ(Take(), (HookJournal{"child.Disabled", "child.Destroyed"}));
    EXPECT_EQ(test.Scene().GetRootCount(), 0u);
}

TEST_F(ComponentLifecycleTest, HeldHooksRunInHierarchyOrderWhenReleased) {
    Scene& scene = test.Scene();
    scene.HoldHooks();
    SceneNode* b = scene.CreateNode("B");
    SceneNode* a = b->CreateChild("A");
    SceneNode* c = scene.CreateNode("C");
    // Components are added in the order c, a, b, which differs from the order expected on release:
    // B, then its child A, then the next root C.
    c->AddComponent<HookRecorder>(journal, "c");
    a->AddComponent<HookRecorder>(journal, "a");
    b->AddComponent<HookRecorder>(journal, "b");
    EXPECT_EQ(Take(), HookJournal{});

    scene.ReleaseHooks();
    EXPECT_EQ(Take(), (HookJournal{"b.Created", "b.Enabled", "a.Created", "a.Enabled", "c.Created", "c.Enabled"}));
}

// A hook that re-parents its node while the walk that runs it is under way
// must not make the walk skip the sibling after it.
TEST_F(ComponentLifecycleTest, ANodeReparentedByItsOwnHookDuringAWalkLeavesNoSiblingBehind) {
    using Hook = ActsInAHook::Hook;
    struct Case {
        const char* name;
        Hook hook;
        bool toTopLevel;  // otherwise under another root
    };
    const Case cases[] = {
        {"created, to another parent", Hook::Created, false},
        {"enabled, to another parent", Hook::Enabled, false},
        {"created, to the top level", Hook::Created, true},
    };
    for (const Case& c : cases) {
        // Each case gets its own journal and loop, so nothing carries over from the case before.
        // This journal hides the fixture's and is declared before the loop, because tearing the
        // loop down still runs hooks that write to it.
        HookJournal journal;
        Testing::TestLoop loop;
        SceneNode* elsewhere = loop.Scene().CreateNode("Elsewhere");
        SceneNode* parent = loop.Scene().CreateNode("Parent");
        // Keeps the components uncreated while the children are set up. Otherwise A's action would
        // run inside AddComponent, before there were any siblings to skip.
        parent->SetActive(false);
        SceneNode* mover = parent->CreateChild("A");
        // A null parent moves the node to the top level of the scene.
        SceneNode* target = c.toTopLevel ? nullptr : elsewhere;
        mover->AddComponent<ActsInAHook>(c.hook, [target](SceneNode& node) { node.SetParent(target); });
        parent->CreateChild("B")->AddComponent<HookRecorder>(journal, "b");
        parent->CreateChild("C")->AddComponent<HookRecorder>(journal, "c");

        // Starts the walk over A, B and C. When A leaves from its hook, B slips from index 1 to 0
        // and C from 2 to 1, so a walk that simply stepped on to index 1 would reach C and never
        // wake B.
        parent->SetActive(true);

        EXPECT_EQ(journal, (HookJournal{"b.Created", "b.Enabled", "c.Created", "c.Enabled"})) << c.name;
        // Confirms that the move really took place; without it the journal would look right even
        // if the action had never run.
        EXPECT_EQ(mover->GetParent(), target) << c.name;
        EXPECT_EQ(parent->GetChildCount(), 2u) << c.name;
    }
}

TEST_F(ComponentLifecycleTest, ANodeReparentedByItsDisabledHookLeavesNoSiblingAwake) {
    SceneNode* elsewhere = test.Scene().CreateNode("Elsewhere");
    SceneNode* parent = test.Scene().CreateNode("Parent");
    // Adding this component runs Created and Enabled at once, but neither matches the chosen hook,
    // so the action waits for the deactivation below.
    parent->CreateChild("A")->AddComponent<ActsInAHook>(ActsInAHook::Hook::Disabled,
                                                        [elsewhere](SceneNode& node) { node.SetParent(elsewhere); });
    parent->CreateChild("B")->AddComponent<HookRecorder>(journal, "b");
    parent->CreateChild("C")->AddComponent<HookRecorder>(journal, "c");
    Take();

    parent->SetActive(false);

    // If the walk lost its place when A left, B would stay enabled under an inactive parent.
    EXPECT_EQ(Take(), (HookJournal{"b.Disabled", "c.Disabled"}));
}

TEST_F(ComponentLifecycleTest, ARootReparentedByItsHookWhenTheSceneReleasesItsHoldLeavesNoRootBehind) {
    Scene& scene = test.Scene();
    // The same hazard in the scene's list of roots: the hold delays A's hook until B and C exist,
    // and the release then walks the roots while A is leaving them.
    scene.HoldHooks();
    SceneNode* elsewhere = scene.CreateNode("Elsewhere");
    scene.CreateNode("A")->AddComponent<ActsInAHook>(ActsInAHook::Hook::Created,
                                                     [elsewhere](SceneNode& node) { node.SetParent(elsewhere); });
    scene.CreateNode("B")->AddComponent<HookRecorder>(journal, "b");
    scene.CreateNode("C")->AddComponent<HookRecorder>(journal, "c");

    scene.ReleaseHooks();

    EXPECT_EQ(Take(), (HookJournal{"b.Created", "b.Enabled", "c.Created", "c.Enabled"}));
    // A is now a child rather than a root, which shows that its action ran during the release.
    EXPECT_EQ(elsewhere->GetChildCount(), 1u);
}

TEST_F(ComponentLifecycleTest, ANodeReparentedByItsHookWhenAnInstantiatedCopyIsReleasedLeavesNoSiblingBehind) {
    SceneNode* elsewhere = test.Scene().CreateNode("Elsewhere");
    SceneNode* copy = test.Scene().CreateNode("Copy");
    // Hooks can also be held on a single node. The hold covers children created under it
    // afterwards, while the rest of the scene is unaffected.
    copy->HoldHooks();
    copy->CreateChild("A")->AddComponent<ActsInAHook>(ActsInAHook::Hook::Enabled,
                                                      [elsewhere](SceneNode& node) { node.SetParent(elsewhere); });
    copy->CreateChild("B")->AddComponent<HookRecorder>(journal, "b");
    copy->CreateChild("C")->AddComponent<HookRecorder>(journal, "c");

    copy->ReleaseHooks();

    EXPECT_EQ(Take(), (HookJournal{"b.Created", "b.Enabled", "c.Created", "c.Enabled"}));
}

}  // namespace
}  // namespace Kestrel::Engine
