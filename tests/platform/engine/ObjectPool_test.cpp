/*
 * Drives the engine's object pool through a complete Engine, from spawning to returning and
 * spawning again. The fixture registers one template whose builder adds an event-logging component
 * and a child object, so a test can tell a reused instance from a newly built one by its pointer
 * and by the Awake and OnEnable entries in the shared list. The later tests cover returns of
 * objects the pool never made, the loss of idle instances on a scene load, and the order of
 * building and waking.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "support/EventLog.h"

using engine::Engine;
using engine::GameObject;
using engine::Vector3;
using testing::ElementsAre;
using testing_support::EventList;
using testing_support::EventLog;
using testing_support::Filter;

namespace {

struct ObjectPoolTest : testing::Test {
    // Declared before the engine so that it is destroyed after it: the template builders and
    // logging components write here.
    EventList events;
    Engine engine;

    void SetUp() override {
        engine.templates().Register("Items/Coin", [this](GameObject& root) {
            root.AddComponent<EventLog>(events, "coin").logUpdates = false;
            GameObject& sparkle = root.engine().CreateObject("sparkle", &root.transform());
            sparkle.transform().SetLocalPosition({0, 0.5f, 0});
        });
    }
};

TEST_F(ObjectPoolTest, SpawnedInstancesAreReusedAndEnabledAgain) {
    GameObject* first = engine.pool().Spawn("Items/Coin", {3, 4, 0});
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->activeInHierarchy());
    EXPECT_EQ(first->transform().position(), (Vector3{3, 4, 0}));
    // Awake and OnEnable ran once, after placing.
    EXPECT_THAT(events, ElementsAre("coin.Awake", "coin.OnEnable"));

    engine.pool().Return(*first);
    engine.pool().Return(*first);  // a second return is ignored
    EXPECT_FALSE(first->activeSelf());
    // One idle entry after two returns; a duplicate would let two later spawns hand out the same
    // object.
    EXPECT_EQ(engine.pool().IdleCount("Items/Coin"), 1);

    GameObject* second = engine.pool().Spawn("Items/Coin", {7, 0, 0});
    EXPECT_EQ(second, first);
    EXPECT_EQ(second->transform().Find("sparkle")->position(), (Vector3{7, 0.5f, 0}));
    // Reuse adds OnDisable and OnEnable but no second Awake, as the instance is switched off and
    // on, not rebuilt.
    EXPECT_THAT(events, ElementsAre("coin.Awake", "coin.OnEnable", "coin.OnDisable", "coin.OnEnable"));

    GameObject* third = engine.pool().Spawn("Items/Coin");
    EXPECT_NE(third, second);
    EXPECT_EQ(engine.pool().IdleCount("Items/Coin"), 0);
}

TEST_F(ObjectPoolTest, ReturnedInstanceLeavesItsParentAndSurvivesIt) {
    GameObject& container = engine.CreateObject("container");
    GameObject* coin = engine.pool().Spawn("Items/Coin");
    coin->transform().SetParent(&container.transform());
    // Returning must detach the coin, or destroying the container would take it along.
    engine.pool().Return(*coin);
    container.Destroy();
    engine.RunFrame();
    EXPECT_EQ(engine.pool().Spawn("Items/Coin"), coin);
}

TEST_F(ObjectPoolTest, UnknownTemplatesAndForeignObjects) {
    engine::ScopedLogCapture log;
    EXPECT_EQ(engine.pool().Spawn("Items/Nope"), nullptr);
    EXPECT_TRUE(log.Contains("no template at \"Items/Nope\""));

    GameObject& placed = engine.CreateObject("placed coin");
    engine.pool().Return(placed);
    EXPECT_FALSE(placed.activeSelf());
    EXPECT_FALSE(engine.pool().IsPooled(placed));
}

TEST_F(ObjectPoolTest, InstancesGoWithTheirScene) {
    engine.scenes().Register("Level", [](engine::Scene&) {});
    engine.pool().Prewarm("Items/Coin", 3);
    EXPECT_EQ(engine.pool().IdleCount("Items/Coin"), 3);
    engine.scenes().LoadScene("Level");
    // The three prewarmed instances belonged to the old scene, so the next spawn has to build
    // anew.
    EXPECT_EQ(engine.pool().IdleCount("Items/Coin"), 0);
    GameObject* fresh = engine.pool().Spawn("Items/Coin");
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(&fresh->scene(), &engine.scenes().activeScene());
}

TEST_F(ObjectPoolTest, TemplatesBuildWholeBeforeAnyAwake) {
    engine.templates().Register("Popup/ConfirmPopup", [this](GameObject& root) {
        // Added before the button on purpose: the lookup succeeds only if Awake waits until the
        // whole builder has run.
        root.AddComponent<EventLog>(events, "popup").onAwake = [&root, this] {
            events.push_back(root.transform().Find("button") != nullptr ? "button built" : "button missing");
        };
        root.engine().CreateObject("button", &root.transform());
    });
    GameObject* popup = engine.Instantiate("Popup/ConfirmPopup");
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(engine.pool().IsPooled(*popup));
    EXPECT_THAT(Filter(events, {"popup", "button"}), ElementsAre("popup.Awake", "button built", "popup.OnEnable"));
}

}  // namespace
