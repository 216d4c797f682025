/*
 * Checks raising a named event: listeners run in the order they subscribed and receive the event's
 * name, and raising with no listeners does nothing. Listeners are either callables or an object
 * with a member function, and the latter can be removed again. The last test raises the event
 * through a second lookup of the same asset path.
 */
#include "engine/assets/Event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/AssetRegistry.h"

namespace Kestrel::Engine {
namespace {

// Two of these subscribe with the same member function, so removal has to match the object too.
struct Listener {
    std::vector<std::string> heard;
    void Hear(std::string name) { heard.push_back(std::move(name)); }
};

TEST(EventTest, InvokeCallsEveryListenerInSubscriptionOrderWithTheName) {
    Event event{"LevelStarted", "raised when a level begins"};
    std::vector<std::string> calls;
    event.Subscribe([&](std::string name) { calls.push_back("first " + name); });
    event.Subscribe([&](std::string name) { calls.push_back("second " + name); });

    event.InvokeEvent();

    EXPECT_EQ(calls, (std::vector<std::string>{"first LevelStarted", "second LevelStarted"}));
    EXPECT_EQ(event.NameId(), "LevelStarted");
    EXPECT_EQ(event.Description(), "raised when a level begins");
}

TEST(EventTest, AnEventWithoutListenersCanBeRaised) {
    Event fresh{"Nobody"};
    EXPECT_NO_FATAL_FAILURE(fresh.InvokeEvent());

    Event cleared{"Cleared"};
    // Empties the listener list directly, so this covers a list that was cleared as well as one
    // never filled.
    cleared.OnInvokeEvent.Clear();
    EXPECT_NO_FATAL_FAILURE(cleared.InvokeEvent());
}

TEST(EventTest, AMemberListenerIsRemovedByObjectAndOperation) {
    Event event{"Swiped"};
    Listener kept, removed;
    event.Subscribe(&kept, &Listener::Hear);
    event.Subscribe(&removed, &Listener::Hear);

    EXPECT_TRUE(event.Unsubscribe(&removed, &Listener::Hear));
    // Nothing is left to remove, which the result reports without touching the other listener.
    EXPECT_FALSE(event.Unsubscribe(&removed, &Listener::Hear));
    event.InvokeEvent();

    EXPECT_EQ(kept.heard, std::vector<std::string>{"Swiped"});
    EXPECT_TRUE(removed.heard.empty());
}

TEST(EventTest, IsOneSharedDataAssetPerPath) {
    Engine::AssetRegistry assets;
    assets.Add("Events/LevelStarted", std::make_unique<Event>("LevelStarted"));

    Event* first = assets.Load<Event>("Events/LevelStarted");
    Event* second = assets.Load<Event>("Events/LevelStarted");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);

    int heard = 0;
    first->Subscribe([&](std::string) { ++heard; });
    // Raised through the second pointer but heard through the first.
    second->InvokeEvent();
    EXPECT_EQ(heard, 1);
}

}  // namespace
}  // namespace Kestrel::Engine
