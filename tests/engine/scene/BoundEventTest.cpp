/*
 * Checks an event that calls operations bound by name, then subscribers added in code. Lamps
 * append their name and operation to one shared list, so its contents show both what ran and in
 * which order. Names resolve through a global registry keyed by component type, which must be
 * filled before an event is raised.
 */
#include "engine/scene/BoundEvent.h"

#include <gtest/gtest.h>

#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Log.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/OperationRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneNode.h"
#include "support/TestLoop.h"

namespace Kestrel::Engine {
namespace {

using Calls = std::vector<std::string>;

class Lamp : public Component {
public:
    Lamp(Calls& calls, std::string name) : _calls(calls), _name(std::move(name)) {}
    void TurnOn() { _calls.push_back(_name + ".TurnOn"); }
    void TurnOff() { _calls.push_back(_name + ".TurnOff"); }

private:
    Calls& _calls;
    std::string _name;
};

class BoundEventTest : public ::testing::Test {
protected:
    // The registry is global, so the operations are added once for the whole suite rather than for
    // each test.
    static void SetUpTestSuite() {
        auto& registry = OperationRegistry::Global();
        registry.Add(std::type_index(typeid(Lamp)), "TurnOn", [](Component& c) { static_cast<Lamp&>(c).TurnOn(); });
        registry.Add(std::type_index(typeid(Lamp)), "TurnOff", [](Component& c) { static_cast<Lamp&>(c).TurnOff(); });
    }
    Lamp* MakeLamp(const char* name) { return test.Scene().CreateNode(name)->AddComponent<Lamp>(calls, name); }

    Calls calls;
    Testing::TestLoop test;
    BoundEvent onSwitch;
};

TEST_F(BoundEventTest, RaisingCallsTheBoundOperationsInOrderAndThenTheCodeSubscribers) {
    Lamp* hall = MakeLamp("hall");
    Lamp* porch = MakeLamp("porch");
    onSwitch.Subscribe([&] { calls.push_back("code"); });
    onSwitch.AddBinding(porch, "TurnOff");
    onSwitch.AddBinding(hall, "TurnOn");
    onSwitch.Raise();
    // The code subscriber comes last although it was added first; the bindings keep the order they
    // were added in.
    EXPECT_EQ(calls, (Calls{"porch.TurnOff", "hall.TurnOn", "code"}));
}

TEST_F(BoundEventTest, ADestroyedTargetIsSkippedAndAnUnknownOperationIsLogged) {
    Lamp* gone = MakeLamp("gone");
    Lamp* kept = MakeLamp("kept");
    onSwitch.AddBinding(gone, "TurnOn");
    onSwitch.AddBinding(kept, "Explode");
    onSwitch.AddBinding(kept, "TurnOn");
    test.Loop().Destroy(&gone->GetNode());
    // Destruction completes at the end of a frame, so one must run before the target is really
    // gone.
    test.Frames(1);
    LogCapture log;
    onSwitch.Raise();
    EXPECT_EQ(calls, Calls{"kept.TurnOn"});
    // The failed lookup does not stop the event: the binding after it still runs.
    EXPECT_EQ(log.Messages(LogLevel::Error), Calls{"kept has no operation named Explode"});
}

TEST_F(BoundEventTest, AMemberSubscriberIsRemovedByObjectAndOperation) {
    Lamp* lamp = MakeLamp("lamp");
    onSwitch.Subscribe(lamp, &Lamp::TurnOn);
    onSwitch.Subscribe(lamp, &Lamp::TurnOff);
    // Both subscriptions share the lamp, so the operation has to match as well.
    EXPECT_TRUE(onSwitch.Unsubscribe(lamp, &Lamp::TurnOn));
    onSwitch();
    EXPECT_EQ(calls, Calls{"lamp.TurnOff"});
}

}  // namespace
}  // namespace Kestrel::Engine
