/*
 * Drives scene loads through an Engine and checks the order in which objects are built, woken and
 * destroyed. The builders registered in SetUp give each scene a root whose EventLog writes to one
 * shared list, and the tests filter that list by prefix. Loads are made outside a frame, during
 * one, in the background and by an unregistered name.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "support/EventLog.h"

using engine::Engine;
using engine::GameObject;
using engine::Scene;
using testing::ElementsAre;
using testing_support::EventList;
using testing_support::EventLog;
using testing_support::Filter;

namespace {

struct SceneManagerTest : testing::Test {
    // Declared before engine so that it is destroyed after it: components the engine still holds
    // must not outlive the list they write to.
    EventList events;
    Engine engine;

    void SetUp() override {
        for (const char* name : {"Boot", "Menu", "Game"}) {
            // The builder runs only when its scene is loaded, after this loop has ended. Copying
            // name is enough because it points at a string literal.
            engine.scenes().Register(name, [this, name](Scene& scene) {
                GameObject& root = scene.CreateObject(std::string(name) + " root");
                root.AddComponent<EventLog>(events, name).logUpdates = false;
                events.push_back(std::string("built ") + name);
            });
        }
    }
};

TEST_F(SceneManagerTest, LoadReplacesTheSceneAndKeepsSurvivors) {
    engine.scenes().LoadScene("Boot");
    GameObject& sound = engine.CreateObject("SoundController");
    sound.AddComponent<EventLog>(events, "sound").logUpdates = false;
    engine.scenes().DontDestroyOnLoad(sound);
    // Created while Boot is active, yet expected in the survivor scene, because it follows its
    // parent.
    GameObject& child = engine.CreateObject("music", &sound.transform());

    // This frame is what gives Boot its Start. No frame follows the Menu load, so Menu's events
    // end at OnEnable.
    engine.RunFrame();
    engine.scenes().LoadScene("Menu");  // outside a frame: at once
    EXPECT_EQ(engine.scenes().activeScene().name(), "Menu");
    EXPECT_EQ(engine.scenes().activeScene().Find("Boot root"), nullptr);
    ASSERT_NE(engine.scenes().activeScene().Find("Menu root"), nullptr);
    EXPECT_TRUE(sound.activeInHierarchy());
    EXPECT_EQ(&child.scene(), &engine.scenes().survivorScene());
    // The new scene is built whole, then woken.
    EXPECT_THAT(Filter(events, {"built", "Boot.", "Menu."}),
                ElementsAre("built Boot", "Boot.Awake", "Boot.OnEnable", "Boot.Start", "built Menu", "Boot.OnDisable",
                            "Boot.OnDestroy", "Menu.Awake", "Menu.OnEnable"));
    EXPECT_THAT(Filter(events, {"sound."}), ElementsAre("sound.Awake", "sound.OnEnable", "sound.Start"));
}

TEST_F(SceneManagerTest, LoadInsideAFrameHappensAtItsEnd) {
    engine.scenes().LoadScene("Boot");
    GameObject* root = engine.scenes().activeScene().Find("Boot root");
    auto* log = root->GetComponent<EventLog>();
    // The load is requested by a component of the very scene being replaced, so the swap has to
    // wait until its callback has returned. After RunFrame, root and log point to destroyed
    // objects and must not be used.
    log->onUpdate = [this] { engine.scenes().LoadScene("Game"); };
    engine.RunFrame();
    EXPECT_EQ(engine.scenes().activeScene().name(), "Game");
    EXPECT_THAT(Filter(events, {"Boot.LateUpdate", "Boot.OnDestroy"}), ElementsAre("Boot.OnDestroy"));
}

TEST_F(SceneManagerTest, BackgroundLoadHoldsAtNinetyPercentUntilAllowed) {
    engine.scenes().LoadScene("Boot");
    auto operation = engine.scenes().LoadSceneAsync("Menu");
    ASSERT_NE(operation, nullptr);
    // Set before any frame runs, so the load cannot activate Menu first.
    operation->SetAllowSceneActivation(false);
    EXPECT_EQ(operation->progress(), 0.0f);
    engine.RunFrames(5);
    EXPECT_FLOAT_EQ(operation->progress(), 0.9f);
    EXPECT_FALSE(operation->isDone());
    EXPECT_EQ(engine.scenes().activeScene().name(), "Boot");
    // Built but asleep: nothing of it has woken.
    EXPECT_THAT(Filter(events, {"built Menu", "Menu."}), ElementsAre("built Menu"));

    operation->SetAllowSceneActivation(true);
    engine.RunFrame();
    EXPECT_TRUE(operation->isDone());
    EXPECT_EQ(operation->progress(), 1.0f);
    EXPECT_EQ(engine.scenes().activeScene().name(), "Menu");
    EXPECT_THAT(Filter(events, {"built Menu", "Menu."}), ElementsAre("built Menu", "Menu.Awake", "Menu.OnEnable"));
}

TEST_F(SceneManagerTest, UnknownSceneIsRefusedAndNothingChanges) {
    engine.scenes().LoadScene("Boot");
    engine::ScopedLogCapture log;
    EXPECT_FALSE(engine.scenes().LoadScene("Credits"));
    EXPECT_EQ(engine.scenes().LoadSceneAsync("Credits"), nullptr);
    EXPECT_TRUE(log.Contains("scene \"Credits\" cannot be loaded"));
    EXPECT_EQ(engine.scenes().activeScene().name(), "Boot");
    // The names come back in registration order, not sorted, and the refused name has not been
    // added.
    EXPECT_THAT(engine.scenes().SceneNames(), ElementsAre("Boot", "Menu", "Game"));
}

}  // namespace
