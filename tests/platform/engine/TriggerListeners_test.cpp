// A collider tells each trigger callback only to the components whose class overrides it;
// these tests pin down which classes count as listening, and that leaving the others out
// keeps the order and the checks of telling every component.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Collider2D.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "support/EventLog.h"

using engine::BoxCollider2D;
using engine::Collider2D;
using engine::Component;
using engine::Engine;
using engine::GameObject;
using engine::Vector3;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing_support::EventList;

namespace {

constexpr int kPlayer = 9;
constexpr int kItem = 10;

// Writes "label.Hook:other" for each trigger callback its class overrides, then runs onCall.
class Listener : public Component {
public:
    Listener(EventList& events, std::string label) : events_(events), label_(std::move(label)) {}
    std::function<void()> onCall;

protected:
    void Record(const char* hook, Collider2D& other) {
        events_.push_back(label_ + "." + hook + ":" + other.gameObject().name());
        if (onCall) onCall();
    }

private:
    EventList& events_;
    std::string label_;
};

class Deaf final : public Listener {
public:
    using Listener::Listener;

protected:
    void Update() override {}
};

class EnterOnly final : public Listener {
public:
    using Listener::Listener;

protected:
    void OnTriggerEnter2D(Collider2D& other) override { Record("Enter", other); }
};

class StayOnly final : public Listener {
public:
    using Listener::Listener;

private:
    void OnTriggerStay2D(Collider2D& other) override { Record("Stay", other); }
};

class ExitOnly final : public Listener {
public:
    using Listener::Listener;
    void OnTriggerExit2D(Collider2D& other) override { Record("Exit", other); }
};

class EnterStayBase : public Listener {
public:
    using Listener::Listener;

protected:
    void OnTriggerEnter2D(Collider2D& other) override { Record("Enter", other); }
    void OnTriggerStay2D(Collider2D& other) override { Record("Stay", other); }
};

// Overrides nothing itself: its base's overrides still make it listen.
class InheritsEnterStay final : public EnterStayBase {
public:
    using EnterStayBase::EnterStayBase;
};

class AddsExit final : public EnterStayBase {
public:
    using EnterStayBase::EnterStayBase;

protected:
    void OnTriggerExit2D(Collider2D& other) override { Record("Exit", other); }
};

class SealedStay : public Listener {
public:
    using Listener::Listener;

protected:
    void OnTriggerStay2D(Collider2D& other) final { Record("Stay", other); }
};

class FromSealedStay final : public SealedStay {
public:
    using SealedStay::SealedStay;
};

TEST(TriggerListeners, ClassesCountAsListeningToExactlyTheCallbacksOnTheirChain) {
    struct Case {
        const char* name;
        std::uint8_t hooks;
        std::uint8_t expected;
    };
    const Case cases[] = {
        {"component itself", Component::TriggerHooksOf<Component>(), 0},
        {"frame hook only", Component::TriggerHooksOf<Deaf>(), 0},
        {"protected enter", Component::TriggerHooksOf<EnterOnly>(), engine::kTriggerEnterHook},
        {"private stay", Component::TriggerHooksOf<StayOnly>(), engine::kTriggerStayHook},
        {"public exit", Component::TriggerHooksOf<ExitOnly>(), engine::kTriggerExitHook},
        {"base overrides", Component::TriggerHooksOf<InheritsEnterStay>(),
         engine::kTriggerEnterHook | engine::kTriggerStayHook},
        {"base and own", Component::TriggerHooksOf<AddsExit>(), engine::kAllTriggerHooks},
        {"sealed in base", Component::TriggerHooksOf<FromSealedStay>(), engine::kTriggerStayHook},
        {"event log", Component::TriggerHooksOf<testing_support::EventLog>(), engine::kAllTriggerHooks},
    };
    for (const Case& c : cases) EXPECT_EQ(c.hooks, c.expected) << c.name;
}

struct TriggerListenersTest : testing::Test {
    static void SetUpTestSuite() {
        engine::Layers::Define(kPlayer, "Player");
        engine::Layers::Define(kItem, "Item");
    }

    GameObject& Box(const std::string& name, Vector3 position, int layer, bool trigger) {
        GameObject& object = engine.CreateObject(name);
        object.SetLayer(layer);
        object.transform().SetPosition(position);
        object.AddComponent<BoxCollider2D>().SetTrigger(trigger);
        return object;
    }

    EventList events;
    Engine engine{std::make_unique<engine::VirtualClock>(0.02)};
};

TEST_F(TriggerListenersTest, EachCallbackReachesItsListenersInTheOrderTheyWereAdded) {
    GameObject& coin = Box("coin", {0, 0, 0}, kItem, true);
    coin.AddComponent<EnterOnly>(events, "coinEnter");
    coin.AddComponent<Deaf>(events, "coinDeaf");
    coin.AddComponent<AddsExit>(events, "coinAll");
    auto& far = coin.AddComponent<BoxCollider2D>();  // a collider among the listeners, out of reach
    far.SetTrigger(true);
    far.SetOffset({20, 0});
    coin.AddComponent<StayOnly>(events, "coinStay");
    coin.AddComponent<StayOnly>(events, "coinOff").SetEnabled(false);
    coin.AddComponent<ExitOnly>(events, "coinExit");
    GameObject& hero = Box("hero", {5, 0, 0}, kPlayer, false);
    auto& heroFirst = hero.AddComponent<InheritsEnterStay>(events, "heroFirst");
    auto& heroSecond = hero.AddComponent<FromSealedStay>(events, "heroSecond");
    // A listener switched off by the one before it in the same callback is not told.
    heroFirst.onCall = [&] {
        if (events.back() == "heroFirst.Stay:coin") heroSecond.SetEnabled(false);
    };
    engine.RunFrame();
    ASSERT_TRUE(events.empty());

    hero.transform().SetPosition({0.5f, 0, 0});
    engine.RunFrames(2);
    hero.transform().SetPosition({5, 0, 0});
    engine.RunFrame();
    const std::vector<std::string> coinCalls = {"coinEnter.Enter:hero", "coinAll.Enter:hero", "coinAll.Stay:hero",
                                                "coinStay.Stay:hero", "coinAll.Exit:hero", "coinExit.Exit:hero"};
    EXPECT_THAT(testing_support::Filter(events, {"coin"}), ElementsAreArray(coinCalls));
    EXPECT_THAT(testing_support::Filter(events, {"hero"}), ElementsAre("heroFirst.Enter:coin", "heroFirst.Stay:coin"));
    // Both sides are told of the enter before either is told of a stay.
    ASSERT_EQ(events.size(), coinCalls.size() + 2);
    EXPECT_THAT(testing_support::Filter({events.begin(), events.begin() + 3}, {"coinEnter", "coinAll", "heroFirst"}),
                testing::UnorderedElementsAre("coinEnter.Enter:hero", "coinAll.Enter:hero", "heroFirst.Enter:coin"));

    // Switching the hero off ends the contact: only the coin's exit listeners hear of it.
    heroSecond.SetEnabled(true);
    hero.transform().SetPosition({0.5f, 0, 0});
    engine.RunFrame();
    events.clear();
    hero.SetActive(false);
    engine.RunFrame();
    EXPECT_THAT(events, ElementsAre("coinAll.Exit:hero", "coinExit.Exit:hero"));
}

TEST_F(TriggerListenersTest, AListenerAddedDuringACallbackIsToldFromThenOn) {
    GameObject& coin = Box("coin", {0, 0, 0}, kItem, true);
    GameObject& hero = Box("hero", {5, 0, 0}, kPlayer, false);
    auto& coinEnter = coin.AddComponent<EnterOnly>(events, "coinEnter");
    auto& coinStay = coin.AddComponent<StayOnly>(events, "coinStay");
    hero.AddComponent<EnterOnly>(events, "heroEnter");
    hero.AddComponent<Deaf>(events, "heroDeaf");  // the hero hears of no stay at first
    // Added while the coin is told of the enter: told of that very enter, after the adder.
    coinEnter.onCall = [&] {
        if (coin.GetComponents<EnterOnly>().size() == 1) coin.AddComponent<EnterOnly>(events, "coinLate");
    };
    // Added to the hero while the coin is told of a stay.
    coinStay.onCall = [&] {
        if (hero.GetComponent<StayOnly>() == nullptr) hero.AddComponent<StayOnly>(events, "heroLate");
    };
    engine.RunFrame();
    hero.transform().SetPosition({0.5f, 0, 0});
    engine.RunFrame();
    ASSERT_EQ(events.size(), 3u);
    // The side told first this step is told first each step.
    const bool coinFirst = events[0] == "coinEnter.Enter:hero";
    const std::vector<std::string> coinEnters = {"coinEnter.Enter:hero", "coinLate.Enter:hero"};
    const std::vector<std::string> heroEnters = {"heroEnter.Enter:coin"};
    std::vector<std::string> enters = coinFirst ? coinEnters : heroEnters;
    enters.insert(enters.end(), (coinFirst ? heroEnters : coinEnters).begin(), (coinFirst ? heroEnters : coinEnters).end());
    EXPECT_THAT(events, ElementsAreArray(enters));

    // The hero is told of the stay in the step its listener came, if its turn is still to come.
    events.clear();
    engine.RunFrame();
    if (coinFirst) {
        EXPECT_THAT(events, ElementsAre("coinStay.Stay:hero", "heroLate.Stay:coin"));
    } else {
        EXPECT_THAT(events, ElementsAre("coinStay.Stay:hero"));
    }
    events.clear();
    engine.RunFrame();
    if (coinFirst) {
        EXPECT_THAT(events, ElementsAre("coinStay.Stay:hero", "heroLate.Stay:coin"));
    } else {
        EXPECT_THAT(events, ElementsAre("heroLate.Stay:coin", "coinStay.Stay:hero"));
    }
}

}  // namespace
