/*
 * Checks the contract between an event and the subscription handles it returns: callbacks run in
 * subscription order and stop once their handle is reset or destroyed. The subscriber list may
 * change during a raise, and a handle may outlive its event.
 */
#include "game/kinematics/Event.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using game::Event;
using game::EventSubscription;
using testing::ElementsAre;

namespace {

TEST(KinematicsEvent, RaisesSubscribersInOrderUntilTheyLetGo) {
    Event event;
    std::vector<std::string> calls;
    EventSubscription a = event.Subscribe([&] { calls.push_back("a"); });
    // Held by pointer so the test can destroy this handle early, while c is ended by an explicit
    // Reset.
    auto b = std::make_unique<EventSubscription>(event.Subscribe([&] { calls.push_back("b"); }));
    EventSubscription c = event.Subscribe([&] { calls.push_back("c"); });
    event.Raise();
    b.reset();  // dropping the subscription unsubscribes
    c.Reset();
    event.Raise();
    EXPECT_THAT(calls, ElementsAre("a", "b", "c", "a"));
    EXPECT_EQ(event.subscriberCount(), 1u);
    EXPECT_TRUE(a.active());
    EXPECT_FALSE(c.active());
}

TEST(KinematicsEvent, ChangesDuringARaiseTakeEffectSafely) {
    Event event;
    std::vector<std::string> calls;
    // Declared ahead of the first callback, which captures both by reference.
    EventSubscription second;
    EventSubscription late;
    EventSubscription first = event.Subscribe([&] {
        calls.push_back("first");
        second.Reset();  // removed before its turn: not called in this raise
        if (!late.active()) late = event.Subscribe([&] { calls.push_back("late"); });
    });
    second = event.Subscribe([&] { calls.push_back("second"); });
    EventSubscription self;
    self = event.Subscribe([&] {
        calls.push_back("self");
        self.Reset();  // a callback may drop its own subscription
    });
    event.Raise();
    event.Raise();
    // The first raise logs "first" and "self", and late waits; by the second, self is gone and
    // late has its turn.
    EXPECT_THAT(calls, ElementsAre("first", "self", "first", "late"));
}

TEST(KinematicsEvent, ASubscriptionMayOutliveItsEvent) {
    EventSubscription kept;
    {
        Event event;
        kept = event.Subscribe([] {});
        EXPECT_TRUE(kept.active());
    }
    EXPECT_FALSE(kept.active());
    kept.Reset();  // nothing left to unsubscribe from; must not touch the gone event
    EXPECT_FALSE(kept.active());
}

}  // namespace
