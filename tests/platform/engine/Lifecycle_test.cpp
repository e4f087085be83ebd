/*
 * Pins down when component hooks run as objects are created, switched on and off, paused and
 * destroyed. The tests attach logging components that append to a shared event list, drive the
 * engine with RunFrame, and compare the list with the expected sequence. Some callbacks change the
 * scene from inside a hook, to check what the rest of the frame then does. Each list is declared
 * before its engine, so it is still there when the engine is torn down.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRegistry.h"
#include "support/EventLog.h"

using engine::Engine;
using engine::GameObject;
using testing::ElementsAre;
using testing_support::EventList;
using testing_support::EventLog;
using testing_support::Filter;

namespace {

TEST(Lifecycle, FirstFramesRunHooksInOrder) {
    EventList events;
    Engine engine(std::make_unique<engine::VirtualClock>(0.02));
    GameObject& object = engine.CreateObject("hero");
    object.AddComponent<EventLog>(events, "a");
    object.AddComponent<EventLog>(events, "b");
    // Both hooks run inside AddComponent, before any frame, so a is awake and enabled before b
    // exists.
    EXPECT_THAT(events, ElementsAre("a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"));

    events.clear();
    engine.RunFrame();
    EXPECT_THAT(events, ElementsAre("a.Start", "b.Start", "a.FixedUpdate", "b.FixedUpdate", "a.Update", "b.Update",
                                    "a.LateUpdate", "b.LateUpdate"));
    events.clear();
    object.Destroy();
    // Destroy disables at once but leaves OnDestroy to the next RunFrame, in which the object gets
    // no further updates.
    EXPECT_THAT(events, ElementsAre("a.OnDisable", "b.OnDisable"));
    engine.RunFrame();
    EXPECT_THAT(events, ElementsAre("a.OnDisable", "b.OnDisable", "a.OnDestroy", "b.OnDestroy"));
}

TEST(Lifecycle, InactiveObjectWakesOnlyWhenActivated) {
    EventList events;
    Engine engine;
    GameObject& parent = engine.CreateObject("parent");
    GameObject& child = engine.CreateObject("child", &parent.transform());
    // Done before the component is added, so that AddComponent meets an inactive hierarchy and has
    // to hold Awake back.
    parent.SetActive(false);
    child.AddComponent<EventLog>(events, "child");
    engine.RunFrames(2);
    EXPECT_TRUE(events.empty());
    // The child's own flag stays on; only the state worked out through its parent is off. That is
    // why activating the parent alone is enough to wake it.
    EXPECT_TRUE(child.activeSelf());
    EXPECT_FALSE(child.activeInHierarchy());

    parent.SetActive(true);
    EXPECT_THAT(events, ElementsAre("child.Awake", "child.OnEnable"));
    // Switched off and on again before any frame has run, so Start is still pending and must come
    // once, after the second OnEnable.
    parent.SetActive(false);
    parent.SetActive(true);
    engine.RunFrame();
    // Awake and Start happen once; enable and disable every time.
    EXPECT_THAT(Filter(events, {"child.Awake", "child.OnEnable", "child.OnDisable", "child.Start"}),
                ElementsAre("child.Awake", "child.OnEnable", "child.OnDisable", "child.OnEnable", "child.Start"));
}

TEST(Lifecycle, DisabledComponentGetsNoFrameCallbacks) {
    EventList events;
    Engine engine;
    GameObject& object = engine.CreateObject("o");
    auto& log = object.AddComponent<EventLog>(events, "c");
    // Awake and OnEnable have already run in AddComponent by now, hence their entries below. Start
    // is absent even after three frames, as it waits for the component to be enabled.
    log.SetEnabled(false);
    engine.RunFrames(3);
    EXPECT_EQ(log.updates, 0);
    EXPECT_THAT(events, ElementsAre("c.Awake", "c.OnEnable", "c.OnDisable"));
    log.SetEnabled(true);
    engine.RunFrame();
    EXPECT_EQ(log.updates, 1);
}

TEST(Lifecycle, ObjectSpawnedInUpdateStartsNextFrame) {
    EventList events;
    Engine engine;
    GameObject& spawner = engine.CreateObject("spawner");
    auto& log = spawner.AddComponent<EventLog>(events, "spawner");
    log.logUpdates = false;
    bool spawned = false;
    // The flag keeps the second frame from spawning another object, whose events would carry the
    // same label.
    log.onUpdate = [&] {
        if (spawned) return;
        spawned = true;
        engine.CreateObject("late").AddComponent<EventLog>(events, "late").logUpdates = true;
    };
    engine.RunFrame();
    // Awake and OnEnable at once; no Update in the frame it was made in.
    EXPECT_THAT(Filter(events, {"late"}), ElementsAre("late.Awake", "late.OnEnable"));
    engine.RunFrame();
    EXPECT_THAT(Filter(events, {"late"}), ElementsAre("late.Awake", "late.OnEnable", "late.Start", "late.FixedUpdate",
                                                      "late.Update", "late.LateUpdate"));
}

TEST(Lifecycle, ChangesInsideCallbacksAreSafe) {
    EventList events;
    Engine engine;
    GameObject& first = engine.CreateObject("first");
    GameObject& second = engine.CreateObject("second");
    auto& firstLog = first.AddComponent<EventLog>(events, "first");
    auto& secondLog = second.AddComponent<EventLog>(events, "second");
    // Update entries are switched off to leave only the life cycle events in the list; the updates
    // counter is used instead to tell whether second ran.
    firstLog.logUpdates = secondLog.logUpdates = false;
    engine.RunFrame();

    // The first object deactivates the second and destroys itself during its Update.
    firstLog.onUpdate = [&] {
        second.SetActive(false);
        first.Destroy();
        // Repeated on purpose: the second call must add nothing, so OnDisable and OnDestroy each
        // appear once for first.
        first.Destroy();
    };
    const int secondUpdatesBefore = secondLog.updates;
    events.clear();
    engine.RunFrame();
    EXPECT_EQ(secondLog.updates, secondUpdatesBefore);
    // With Destroy called during the frame, OnDestroy comes before that same RunFrame returns.
    // From here firstLog must not be touched, as its object is gone.
    EXPECT_THAT(events, ElementsAre("second.OnDisable", "first.OnDisable", "first.OnDestroy"));
    EXPECT_EQ(engine.scenes().activeScene().Find("first"), nullptr);
    engine.RunFrame();
    EXPECT_EQ(secondLog.updates, secondUpdatesBefore);
}

TEST(Lifecycle, DeactivatingInsideOnEnableStopsTheRest) {
    EventList events;
    Engine engine;
    GameObject& object = engine.CreateObject("o");
    // Inactive while the components are added, so both wait and are woken together by the later
    // SetActive(true).
    object.SetActive(false);
    auto& a = object.AddComponent<EventLog>(events, "a");
    object.AddComponent<EventLog>(events, "b");
    // Switches the object off halfway through its own activation. Component a is disabled again
    // straight away, and b, whose turn has not come, does not even get Awake.
    a.onEnable = [&] { object.SetActive(false); };
    object.SetActive(true);
    EXPECT_THAT(events, ElementsAre("a.Awake", "a.OnEnable", "a.OnDisable"));
    EXPECT_FALSE(object.activeInHierarchy());
}

TEST(Lifecycle, DestroyingAParentTakesTheChildrenAndHandlesGoStale) {
    EventList events;
    Engine engine;
    GameObject& parent = engine.CreateObject("parent");
    GameObject& child = engine.CreateObject("child", &parent.transform());
    child.AddComponent<EventLog>(events, "child");
    const engine::ObjectHandle childHandle = child.handle();
    // Taken after both objects exist, and compared as a difference, so whatever else is registered
    // does not matter. Parent and child together account for the drop of 2.
    const std::size_t liveBefore = engine::ObjectRegistry::Instance().LiveCount();
    parent.Destroy();
    // Between Destroy and the end of the next frame the handle still yields the object but reports
    // it as not alive. Code holding a handle cannot take a non-null Get as proof of life.
    EXPECT_TRUE(childHandle.Get() != nullptr);
    EXPECT_FALSE(childHandle.IsAlive());
    engine.RunFrame();
    EXPECT_EQ(childHandle.Get(), nullptr);
    EXPECT_EQ(engine::ObjectRegistry::Instance().LiveCount(), liveBefore - 2);
    EXPECT_THAT(events, ElementsAre("child.Awake", "child.OnEnable", "child.OnDisable", "child.OnDestroy"));
}

TEST(Lifecycle, ApplicationPauseReachesActiveComponents) {
    EventList events;
    Engine engine;
    engine.CreateObject("on").AddComponent<EventLog>(events, "on");
    GameObject& off = engine.CreateObject("off");
    off.AddComponent<EventLog>(events, "off");
    off.SetActive(false);
    events.clear();
    engine.NotifyApplicationPause(true);
    // A repeat of the current state is ignored: three calls give one Paused and one Resumed. The
    // inactive object hears neither.
    engine.NotifyApplicationPause(true);
    engine.NotifyApplicationPause(false);
    EXPECT_THAT(events, ElementsAre("on.Paused", "on.Resumed"));
}

}  // namespace
