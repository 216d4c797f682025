/*
 * Exercises a list of callbacks that take one int: subscribing, raising, removing, and changing
 * the list while it is being raised. The fixture holds one list and one log of strings;
 * subscribers append a label and the value they got, so comparing the log with an expected
 * sequence checks who ran, in what order and with which argument. A subscriber is a plain
 * callable, an object with a member function, or an owner pointer with a callable, and that form
 * decides how it can be removed again. The later tests change the list from inside a subscriber,
 * to fix what a raise in progress still calls.
 */
#include "engine/core/CallbackList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Kestrel::Engine {
namespace {

using Calls = std::vector<std::string>;

// Holds the log by reference, so several listeners write into one sequence; the name tells apart
// calls of the same member on different objects.
struct Listener {
    Listener(Calls& calls, std::string name) : calls(calls), name(std::move(name)) {}
    void OnSwipe(int value) { calls.push_back(name + ".OnSwipe " + std::to_string(value)); }
    void OnOther(int value) { calls.push_back(name + ".OnOther " + std::to_string(value)); }
    // Const and taking its argument by reference, so it differs from the list's plain int in both
    // ways at once.
    void OnPeek(const int& value) const { calls.push_back(name + ".OnPeek " + std::to_string(value)); }
    Calls& calls;
    std::string name;
};

// Lets a test pass a derived object together with a pointer to a member of its base.
struct DerivedListener : Listener {
    using Listener::Listener;
};

class CallbackListTest : public ::testing::Test {
protected:
    // The name is copied into the closure because the parameter is gone once Record returns. The
    // log is reached through this, so the closure must not be called after the fixture is
    // destroyed.
    CallbackList<int>::Function Record(std::string name) {
        return [this, name](int value) { calls.push_back(name + " " + std::to_string(value)); };
    }
    Calls calls;
    CallbackList<int> list;
};

TEST_F(CallbackListTest, RaisingCallsEverySubscriberInSubscriptionOrder) {
    list.Subscribe(Record("a"));
    list.Subscribe(Record("b"));
    // A repeated label is a registration of its own, so one raise logs "a" twice.
    list.Subscribe(Record("a"));
    list.Raise(7);
    list(8);
    EXPECT_EQ(calls, (Calls{"a 7", "b 7", "a 7", "a 8", "b 8", "a 8"}));
}

TEST_F(CallbackListTest, AnEmptyListAndTheEmptySubscriberConventionCanBeRaised) {
    list.Raise(1);
    auto conventional = CallbackList<int>::WithEmptySubscriber();
    // The placeholder subscriber is counted: the list has count 1 although raising it logs
    // nothing.
    EXPECT_EQ(conventional.Count(), 1u);
    conventional.Raise(1);
    EXPECT_TRUE(calls.empty());
}

TEST_F(CallbackListTest, ListsMadeWithTheEmptySubscriberStayIndependent) {
    auto first = CallbackList<int>::WithEmptySubscriber();
    auto second = CallbackList<int>::WithEmptySubscriber();
    first.Subscribe(Record("first"));
    first.Raise(1);
    second.Raise(2);
    EXPECT_EQ(calls, Calls{"first 1"});
    EXPECT_EQ(second.Count(), 1u);

    // Emptying one list must not touch the placeholder of lists made or copied afterwards, which
    // still start at 1.
    second.Clear();
    auto third = CallbackList<int>::WithEmptySubscriber();
    auto copy = third;
    EXPECT_EQ(second.Count(), 0u);
    EXPECT_EQ(third.Count(), 1u);
    EXPECT_EQ(copy.Count(), 1u);
    EXPECT_EQ(first.Count(), 2u);
}

TEST_F(CallbackListTest, UnsubscribingAMemberRemovesOneRegistrationOfThatObjectAndOperation) {
    Listener first(calls, "first"), second(calls, "second");
    list.Subscribe(&first, &Listener::OnSwipe);
    list.Subscribe(&second, &Listener::OnSwipe);
    list.Subscribe(&first, &Listener::OnOther);
    list.Subscribe(&first, &Listener::OnSwipe);

    // Two equal registrations exist, at the first and the last place. The sequence expected below
    // still starts with first.OnSwipe, so the latest one is the one removed.
    EXPECT_TRUE(list.Unsubscribe(&first, &Listener::OnSwipe));
    list.Raise(1);
    EXPECT_EQ(calls, (Calls{"first.OnSwipe 1", "second.OnSwipe 1", "first.OnOther 1"}));

    calls.clear();
    EXPECT_TRUE(list.Unsubscribe(&first, &Listener::OnSwipe));
    EXPECT_FALSE(list.Unsubscribe(&first, &Listener::OnSwipe)) << "nothing left to remove";
    list.Raise(2);
    EXPECT_EQ(calls, (Calls{"second.OnSwipe 2", "first.OnOther 2"}));
}

TEST_F(CallbackListTest, MembersOfABaseAndConstMembersTakingAReferenceCanBeSubscribedAndRemoved) {
    DerivedListener derived(calls, "derived");
    const Listener reader(calls, "reader");
    list.Subscribe(&derived, &Listener::OnSwipe);
    list.Subscribe(&reader, &Listener::OnPeek);
    list.Raise(3);
    EXPECT_EQ(calls, (Calls{"derived.OnSwipe 3", "reader.OnPeek 3"}));

    // Subscribed through a DerivedListener pointer and removed through a Listener pointer: both
    // have to match as the same object.
    EXPECT_TRUE(list.Unsubscribe(static_cast<Listener*>(&derived), &Listener::OnSwipe));
    EXPECT_TRUE(list.Unsubscribe(&reader, &Listener::OnPeek));
    EXPECT_TRUE(list.Empty());
}

TEST_F(CallbackListTest, UnsubscribeAllRemovesEveryRegistrationOfAnOwner) {
    Listener owner(calls, "owner");
    int other = 0;
    // The owner is just a tag here, as the lambda does not use the object. It lets UnsubscribeAll
    // find the lambda along with the member registration below.
    list.Subscribe(&owner, Record("owner lambda"));
    list.Subscribe(&other, Record("other"));
    list.Subscribe(&owner, &Listener::OnSwipe);
    list.UnsubscribeAll(&owner);
    list.Raise(4);
    EXPECT_EQ(calls, Calls{"other 4"});
}

TEST_F(CallbackListTest, UnsubscribeAllOfANullOwnerKeepsTheAnonymousSubscribers) {
    // A component whose source reference was never set unsubscribes "nothing".
    list.Subscribe(Record("anonymous"));
    list.UnsubscribeAll(nullptr);
    list.Raise(5);
    EXPECT_EQ(calls, Calls{"anonymous 5"});
}

TEST_F(CallbackListTest, SubscribersAddedDuringARaiseAreCalledFromTheNextRaiseOn) {
    list.Subscribe([&](int value) {
        calls.push_back("adder " + std::to_string(value));
        // The check for 1 adds the subscriber once; without it the second raise would add another.
        if (value == 1) list.Subscribe(Record("added"));
    });
    list.Raise(1);
    EXPECT_EQ(calls, Calls{"adder 1"});
    list.Raise(2);
    EXPECT_EQ(calls, (Calls{"adder 1", "adder 2", "added 2"}));
}

TEST_F(CallbackListTest, ASubscriberRemovedDuringARaiseBeforeItIsReachedIsNotCalled) {
    Listener later(calls, "later");
    list.Subscribe([&](int) { list.Unsubscribe(&later, &Listener::OnSwipe); });
    list.Subscribe(&later, &Listener::OnSwipe);
    list.Raise(1);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(list.Count(), 1u);
}

TEST_F(CallbackListTest, ASubscriberMayRemoveItselfAndTheRestStillRun) {
    int self = 0;
    list.Subscribe(&self, [&](int value) {
        calls.push_back("once " + std::to_string(value));
        // Removes the registration whose callable is running at this moment. The raise must still
        // reach the next subscriber, hence "after 1".
        list.UnsubscribeAll(&self);
    });
    list.Subscribe(Record("after"));
    list.Raise(1);
    list.Raise(2);
    EXPECT_EQ(calls, (Calls{"once 1", "after 1", "after 2"}));
}

TEST_F(CallbackListTest, ReplacingTheListDuringARaiseFinishesOverTheOldSubscribers) {
    // Silencing a list replaces it with a fresh one holding an empty subscriber.
    list.Subscribe([&](int value) {
        calls.push_back("silencer " + std::to_string(value));
        // Assigns over the list whose raise is running. The raise goes on over the old
        // subscribers, so "old 1" is logged, while the second raise meets just the placeholder.
        list = CallbackList<int>::WithEmptySubscriber();
    });
    list.Subscribe(Record("old"));
    list.Raise(1);
    list.Raise(2);
    EXPECT_EQ(calls, (Calls{"silencer 1", "old 1"}));
    EXPECT_EQ(list.Count(), 1u);
}

TEST_F(CallbackListTest, ClearingDuringARaiseStopsTheRest) {
    // Unlike assigning a new list, Clear takes effect on the raise in progress, so the next
    // subscriber is not reached.
    list.Subscribe([&](int) { list.Clear(); });
    list.Subscribe(Record("never"));
    list.Raise(1);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(list.Empty());
}

TEST_F(CallbackListTest, ANestedRaiseSeesTheSameSubscribers) {
    list.Subscribe([&](int value) {
        calls.push_back("outer " + std::to_string(value));
        // The check for 1 ends the recursion. The inner raise runs to its end before the outer one
        // goes on, which puts "second 2" ahead of "second 1".
        if (value == 1) list.Raise(2);
    });
    list.Subscribe(Record("second"));
    list.Raise(1);
    EXPECT_EQ(calls, (Calls{"outer 1", "outer 2", "second 2", "second 1"}));
}

TEST_F(CallbackListTest, ACopyKeepsItsOwnRegistrations) {
    list.Subscribe(Record("shared"));
    // From here the two lists change separately: clearing the source leaves "shared" in the copy,
    // and "copy only" does not appear in the source.
    CallbackList<int> copy = list;
    copy.Subscribe(Record("copy only"));
    list.Clear();
    list.Raise(1);
    copy.Raise(2);
    EXPECT_EQ(calls, (Calls{"shared 2", "copy only 2"}));
}

}  // namespace
}  // namespace Kestrel::Engine
