// The start-up components: the frame-rate lock, the FPS counter and the social-network stand-in.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/platform/BuildFlags.h"
#include "engine/platform/ScreenInfo.h"
#include "engine/scene/SceneNode.h"
#include "engine/ui/TextLabel.h"
#include "game/app/DevelopmentBuildOnly.h"
#include "game/app/FBInit.h"
#include "game/app/FPSCounter.h"
#include "game/app/FPSLocker.h"
#include "support/TestLoop.h"

namespace Kestrel {
namespace {

class StartUpComponentsTest : public ::testing::Test {
protected:
    // The label starts as "-", which the counter does not write, so its first result is sure to
    // show as a change of text.
    Engine::TextLabel* Counter() {
        Engine::SceneNode* node = loop.Scene().CreateNode("FPS");
        auto* label = node->AddComponent<Engine::TextLabel>();
        label->SetText("-");
        node->AddComponent<FPSCounter>()->SetLabel(label);
        return label;
    }

    Testing::TestLoop loop;
};

// Frames until the label changes (at most limit).
int FramesUntilChanged(Testing::TestLoop& loop, const Engine::TextLabel& label, int limit) {
    // A copy, because the label's own text is what changes. The result is the number of frames
    // stepped, or -1 if the text stayed the same up to the limit.
    const std::string before = label.text;
    for (int frames = 1; frames <= limit; ++frames) {
        loop.Frames(1);
        if (label.text != before) return frames;
    }
    return -1;
}

// Counting sums frame times in floats: a window that should end at exactly
// one second may end one frame either side of it.
TEST_F(StartUpComponentsTest, AtSixtyFramesASecondTheCounterShowsAboutSixtyAfterAboutASecond) {
    Engine::TextLabel* label = Counter();
    const int first = FramesUntilChanged(loop, *label, 120);
    EXPECT_GE(first, 60);
    EXPECT_LE(first, 62);
    EXPECT_TRUE(label->text == "60 FPS" || label->text == "61 FPS") << label->text;
    // The second window may well give the same text as the first, and "60 FPS" written over "60
    // FPS" would look like no change. The reset makes it visible.
    label->SetText("-");
    const int next = FramesUntilChanged(loop, *label, 120);
    EXPECT_GE(next, 60);
    EXPECT_LE(next, 62);
    EXPECT_TRUE(label->text == "60 FPS" || label->text == "61 FPS") << label->text;
}

TEST_F(StartUpComponentsTest, AtThirtyFramesASecondItShowsAboutThirty) {
    // The step is set before the counter exists, so its whole first window runs at thirty frames a
    // second.
    loop.Loop().SetFixedStep(1.0f / 30);
    Engine::TextLabel* label = Counter();
    // A result of -1 would also satisfy this bound. The text check below catches that case, as the
    // label would still read "-".
    EXPECT_LE(FramesUntilChanged(loop, *label, 60), 32);
    EXPECT_TRUE(label->text == "30 FPS" || label->text == "31 FPS") << label->text;
}

TEST_F(StartUpComponentsTest, WithTheTimeScaleAtZeroTheCounterNeverChanges) {
    loop.Loop().Time().SetTimeScale(0);
    Engine::TextLabel* label = Counter();
    // Ten seconds' worth at sixty frames a second, many times the window. The counter goes by
    // scaled time, which stands still here.
    loop.Frames(600);
    EXPECT_EQ(label->text, "-");
}

TEST_F(StartUpComponentsTest, TheLockAsksForSixtyFramesAtItsFirstFrame) {
    EXPECT_EQ(loop.Loop().Screen().TargetFrameRate(), -1);
    loop.Scene().CreateNode("Locker")->AddComponent<FPSLocker>();
    // Adding the component must change nothing yet; the request belongs to its first frame.
    EXPECT_EQ(loop.Loop().Screen().TargetFrameRate(), -1);
    loop.Frames(1);
    EXPECT_EQ(loop.Loop().Screen().TargetFrameRate(), 60);
}

TEST_F(StartUpComponentsTest, TheSocialNetworkStandInLogsOneInfoLineAndNothingElse) {
    // Capture begins before the component is added, so a line logged on adding would count as well
    // as one from the three frames.
    Engine::LogCapture log;
    loop.Scene().CreateNode("Social")->AddComponent<FBInit>();
    loop.Frames(3);
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].level, Engine::LogLevel::Info);
}

// The component decides at the moment it is added, so no frame is stepped. The first node is added
// before the flag is set and stays hidden although the flag is on by the time it is checked.
TEST_F(StartUpComponentsTest, ADevelopmentOnlyNodeIsHiddenOutsideDevelopmentBuilds) {
    Engine::SceneNode* shown = nullptr;
    Engine::SceneNode* hidden = loop.Scene().CreateNode("Release");
    hidden->AddComponent<DevelopmentBuildOnly>();
    loop.Loop().Flags().developmentBuild = true;
    shown = loop.Scene().CreateNode("Development");
    shown->AddComponent<DevelopmentBuildOnly>();
    EXPECT_FALSE(hidden->IsActiveSelf());
    EXPECT_TRUE(shown->IsActiveSelf());
}

}  // namespace
}  // namespace Kestrel
