/*
 * Checks an event that carries an on/off state: a write that changes the state raises it, a write
 * of the same state does not, and listeners already read the new state. The fixture's listener
 * logs the name and state at each raise, so comparing one list covers both how often and when it
 * was raised. A last test changes scenes to show that the state belongs to the shared asset.
 */
#include "engine/assets/BoolEvent.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/assets/AssetRegistry.h"
#include "engine/scene/Scene.h"
#include "support/TestLoop.h"

namespace Kestrel::Engine {
namespace {

// Records every raise together with the state a listener reads at that moment.
struct Raise {
    std::string name;
    bool stateSeen;
    bool operator==(const Raise&) const = default;
};

class BoolEventTest : public ::testing::Test {
protected:
    void Listen(BoolEvent& event) {
        // Holds the event by reference to read its state at the time of the raise, so the event
        // must stay in place while it can still be raised.
        event.Subscribe([this, &event](std::string name) { raises.push_back({std::move(name), event.IsActive()}); });
    }
    std::vector<Raise> raises;
};

TEST_F(BoolEventTest, StartsActive) {
    EXPECT_TRUE(BoolEvent{}.IsActive());
    EXPECT_TRUE(BoolEvent{"InputFlag"}.IsActive());
}

struct WriteCase {
    const char* name;
    bool startState;
    bool written;
    std::vector<Raise> expected;
};

// GoogleTest finds this by argument type and prints the case's name instead of its raw bytes.
void PrintTo(const WriteCase& c, std::ostream* out) { *out << c.name; }

class BoolEventWriteTest : public BoolEventTest, public ::testing::WithParamInterface<WriteCase> {};

TEST_P(BoolEventWriteTest, RaisesOnlyOnAChangeAndListenersReadTheNewState) {
    const WriteCase& c = GetParam();
    // Runs each case through both ways of writing the state, which must behave alike.
    for (auto write : {std::function<void(BoolEvent&, bool)>([](BoolEvent& e, bool v) { e.IsActive(v); }),
                       std::function<void(BoolEvent&, bool)>([](BoolEvent& e, bool v) { e.SetActivityStateTo(v); })}) {
        // Without this, the second pass would be compared with the raises of both.
        raises.clear();
        BoolEvent event{"InputFlag", c.startState};
        Listen(event);

        write(event, c.written);

        EXPECT_EQ(event.IsActive(), c.written);
        EXPECT_EQ(raises, c.expected);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Writes, BoolEventWriteTest,
    ::testing::Values(WriteCase{"TrueOnActiveRaisesNothing", true, true, {}},
                      WriteCase{"FalseOnActiveRaisesOnceReadingFalse", true, false, {{"InputFlag", false}}},
                      WriteCase{"TrueOnInactiveRaisesOnceReadingTrue", false, true, {{"InputFlag", true}}},
                      WriteCase{"FalseOnInactiveRaisesNothing", false, false, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BoolEventTest, ResetOnAnInactiveEventActivatesWithoutRaising) {
    BoolEvent event{"InputFlag", false};
    Listen(event);

    // The same change made by a write would raise the event once.
    event.ResetEvent();

    EXPECT_TRUE(event.IsActive());
    EXPECT_TRUE(raises.empty());
}

TEST_F(BoolEventTest, AListenerThatWritesTheFlagBackIsSeenByTheListenersAfterIt) {
    // A listener may reopen the flag from inside the raise; the later
    // listeners of the same raise read what it left.
    BoolEvent event{"InputFlag"};
    event.Subscribe([&](std::string) {
        if (!event.IsActive()) event.IsActive(true);
    });
    // Subscribed second, so it runs after the listener that reopens the flag. That write raises
    // the event again inside the first raise and is recorded as true; then the outer raise reaches
    // this listener, which again reads true. Hence two entries and no false.
    Listen(event);

    event.IsActive(false);

    EXPECT_TRUE(event.IsActive());
    EXPECT_EQ(raises, (std::vector<Raise>{{"InputFlag", true}, {"InputFlag", true}}));
}

TEST_F(BoolEventTest, TheStateSurvivesASceneLoad) {
    Testing::TestLoop test;
    auto& loop = test.Loop();
    auto* flag = loop.Assets().Create<BoolEvent>("Events/InputFlag");
    ASSERT_NE(flag, nullptr);
    loop.Scenes().Add("Level 1", [](Engine::Scene&) { return true; });
    loop.Scenes().Add("Level 2", [](Engine::Scene&) { return true; });
    loop.LoadSceneNow("Level 1");

    flag->IsActive(false);
    loop.LoadScene("Level 2");
    // LoadScene takes effect when a frame runs, unlike LoadSceneNow above.
    test.Frames(1);

    ASSERT_EQ(loop.ActiveSceneName(), "Level 2");
    EXPECT_EQ(loop.Assets().Load<BoolEvent>("Events/InputFlag"), flag);
    EXPECT_FALSE(flag->IsActive());
}

}  // namespace
}  // namespace Kestrel::Engine
