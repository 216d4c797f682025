// The order of one frame as FrameLoop.h writes it, and the list of per-frame
// hooks the loop keeps: only enabled components past their first frame whose
// type has per-frame work, in creation order, safe against changes made by
// the hooks that run.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/runtime/FrameLoop.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneNode.h"
#include "support/HookRecorder.h"
#include "support/TestLoop.h"

namespace Kestrel::Engine {
namespace {

using Testing::HookJournal;
using Testing::HookRecorder;

// A component without per-frame work (a ground tile, say).
class Still : public Component {};

// A recorder whose per-frame hook also does what a test asks of it.
class Actor : public HookRecorder {
public:
    using HookRecorder::HookRecorder;
    std::function<void()> onFrame;

    Routine ResumeNextFrame(HookJournal& journal) {
        co_await NextFrame();
        journal.push_back("routine");
    }

protected:
    void OnFrame() override {
        HookRecorder::OnFrame();
        if (onFrame) onFrame();
    }
};

class FrameOrderTest : public ::testing::Test {
protected:
    HookJournal Take() { return std::exchange(journal, {}); }

    HookJournal journal;  // outlives the loop, whose teardown still runs hooks
    Testing::TestLoop test;
};

TEST_F(FrameOrderTest, OneFrameRunsItsStagesInTheWrittenOrder) {
    FrameLoop& loop = test.Loop();
    // What must outlive the scene load lives in the persistent scene.
    SceneNode* keeper = loop.ActiveScene().CreateNode("Keeper");
    loop.MakePersistent(*keeper);
    auto* actor = keeper->AddComponent<Actor>(journal, "old");
    auto* doomed = keeper->CreateChild("Doomed")->AddComponent<HookRecorder>(journal, "doomed");
    loop.Scenes().Add("Next", [this](Scene& scene) {
        journal.push_back("load");
        scene.CreateNode("New")->AddComponent<HookRecorder>(journal, "new");
        return true;
    });
    test.Frames(1);

    loop.LoadScene("Next");
    actor->StartRoutine(actor->ResumeNextFrame(journal));
    const int input = loop.AddInputSystem([this] { journal.push_back("input system"); });
    const int system = loop.AddFrameSystem([this] { journal.push_back("frame system"); });
    actor->CallLater([this] { journal.push_back("delayed call"); }, 0);
    loop.Destroy(doomed);
    Take();

    test.Frames(1);
    EXPECT_EQ(Take(), (HookJournal{"load", "new.Created", "new.Enabled",  // 1. the requested scene
                                   "input system",                        // 2. input systems
                                   "new.FirstFrame",                      // 3. first-frame hooks
                                   "old.Frame", "new.Frame",              // 4. per-frame hooks, creation order
                                   "routine",                             // 5. waiting routines
                                   "frame system",                        // 6. frame systems
                                   "delayed call",                        // 7. delayed calls
                                   "doomed.Destroyed"}));                 // 8. deferred destruction
    loop.RemoveInputSystem(input);
    loop.RemoveFrameSystem(system);
}

TEST_F(FrameOrderTest, PerFrameHooksRunBeforeTheRoutinesTheyWaitOn) {
    // A routine that ends its wait in this frame sets what the per-frame
    // hook reads: the hook sees it only at the next frame (a turn's
    // vehicles start travelling the frame after the turning wait).
    auto* actor = test.Scene().CreateNode("Node")->AddComponent<Actor>(journal, "a");
    test.Frames(1);
    actor->StartRoutine(actor->ResumeNextFrame(journal));
    Take();
    test.Frames(1);
    EXPECT_EQ(Take(), (HookJournal{"a.Frame", "routine"}));
}

TEST_F(FrameOrderTest, AnIdleSceneVisitsOnlyTheComponentsWithPerFrameWork) {
    SceneNode* board = test.Scene().CreateNode("Board");
    for (int i = 0; i < 500; ++i) board->CreateChild("Tile")->AddComponent<Still>();
    auto* worker = board->AddComponent<HookRecorder>(journal, "worker");
    EXPECT_EQ(test.Loop().FrameHookCount(), 0u) << "nothing runs every frame before its first frame";

    test.Frames(1);
    EXPECT_EQ(test.Loop().FrameHookCount(), 1u) << "a tile is visited once, then no more";
    EXPECT_EQ(test.Loop().LiveComponentCount(), 501u);
    test.Frames(3);
    EXPECT_EQ(worker->FrameCount(), 4);

    worker->SetEnabled(false);
    EXPECT_EQ(test.Loop().FrameHookCount(), 0u);
    worker->SetEnabled(true);
    EXPECT_EQ(test.Loop().FrameHookCount(), 1u);
    test.Loop().Destroy(board);
    test.Frames(1);
    EXPECT_EQ(test.Loop().FrameHookCount(), 0u);
    EXPECT_EQ(test.Loop().LiveComponentCount(), 0u);
}

// Three actors in creation order; the middle one changes the others while
// the pass runs.
class FrameListChangesTest : public FrameOrderTest {
protected:
    FrameListChangesTest() {
        first = test.Scene().CreateNode("First")->AddComponent<Actor>(journal, "1");
        middle = test.Scene().CreateNode("Middle")->AddComponent<Actor>(journal, "2");
        last = test.Scene().CreateNode("Last")->AddComponent<Actor>(journal, "3");
        test.Frames(1);
        Take();
    }
    // Runs the change from the middle hook in the next frame only.
    void DuringThePass(std::function<void()> change) {
        pending = std::move(change);
        middle->onFrame = [this] {
            if (auto change = std::exchange(pending, nullptr)) change();
        };
    }

    Actor* first = nullptr;
    Actor* middle = nullptr;
    Actor* last = nullptr;
    std::function<void()> pending;
};

TEST_F(FrameListChangesTest, DisablingALaterComponentSkipsItInThisFrame) {
    DuringThePass([this] { last->SetEnabled(false); });
    test.Frames(1);
    EXPECT_EQ(Take(), (HookJournal{"1.Frame", "2.Frame", "3.Disabled"}));
}

TEST_F(FrameListChangesTest, EnablingALaterComponentRunsItInThisFrameAndAnEarlierOneFromTheNext) {
    first->SetEnabled(false);
    last->SetEnabled(false);
    Take();
    DuringThePass([this] {
        first->SetEnabled(true);
        last->SetEnabled(true);
    });
    test.Frames(1);
    EXPECT_EQ(Take(), (HookJournal{"2.Frame", "1.Enabled", "3.Enabled", "3.Frame"}));
    test.Frames(1);
    EXPECT_EQ(Take(), (HookJournal{"1.Frame", "2.Frame", "3.Frame"})) << "re-enabled, it keeps its creation order";
}

TEST_F(FrameListChangesTest, AComponentDisabledAndEnabledAgainInThePassRunsOnce) {
    DuringThePass([this] {
        last->SetEnabled(false);
        last->SetEnabled(true);
        first->SetEnabled(false);
        first->SetEnabled(true);
    });
    test.Frames(1);
    EXPECT_EQ(Take(), (HookJournal{"1.Frame", "2.Frame", "3.Disabled", "3.Enabled", "1.Disabled", "1.Enabled",
                                   "3.Frame"}));
    test.Frames(1);
    EXPECT_EQ(Take(), (HookJournal{"1.Frame", "2.Frame", "3.Frame"}));
}

TEST_F(FrameListChangesTest, DestroyingAComponentOrItsNodeInThePassSkipsItAtOnce) {
    DuringThePass([this] {
        test.Loop().Destroy(first);
        test.Loop().Destroy(&last->GetNode());
    });
    test.Frames(1);
    EXPECT_EQ(Take(), (HookJournal{"1.Frame", "2.Frame", "1.Disabled", "1.Destroyed", "3.Disabled", "3.Destroyed"}));
    EXPECT_EQ(test.Loop().FrameHookCount(), 1u);
}

TEST_F(FrameListChangesTest, AComponentEnabledLateHasItsFirstFrameInCreationOrder) {
    SceneNode* node = test.Scene().CreateNode("Late");
    node->SetActive(false);
    auto* early = node->AddComponent<HookRecorder>(journal, "early");
    early->SetEnabled(false);
    node->SetActive(true);
    test.Frames(1);
    auto* later = node->AddComponent<HookRecorder>(journal, "later");
    early->SetEnabled(true);
    Take();
    test.Frames(1);
    EXPECT_EQ(Take(), (HookJournal{"early.FirstFrame", "later.FirstFrame", "1.Frame", "2.Frame", "3.Frame",
                                   "early.Frame", "later.Frame"}));
    EXPECT_EQ(later->FrameCount(), 1);
}

}  // namespace
}  // namespace Kestrel::Engine
