// Each frame pass visits only the components whose class overrides its hook; these tests pin
// down which classes count as overriding and that the passes keep the order and the checks
// of one pass over everything.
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

using engine::Component;
using engine::Engine;
using engine::GameObject;
using testing::ElementsAre;
using testing_support::EventList;

namespace {

// Writes "label.Hook" for each frame hook it is given; the classes below override a few.
class Recorder : public Component {
public:
    // Keeps a reference to the list, so the list must outlive the component. The tests declare it
    // before the engine, which is therefore destroyed first.
    Recorder(EventList& events, std::string label) : events_(events), label_(std::move(label)) {}
    // Lets a test act in the middle of an Update pass; left empty, it is skipped.
    std::function<void()> onUpdate;

protected:
    void Record(const char* hook) {
        events_.push_back(label_ + "." + hook);
        // Runs after the entry is written, so anything the callback causes to be logged comes
        // after this component's own Update.
        if (onUpdate && std::string(hook) == "Update") onUpdate();
    }

private:
    EventList& events_;
    std::string label_;
};

// Start is not one of the per-frame hooks, so this class must count as overriding none even though
// it does override something.
class NoFrameHooks final : public Recorder {
public:
    using Recorder::Recorder;

protected:
    void Start() override { Record("Start"); }
};

class FixedOnly final : public Recorder {
public:
    using Recorder::Recorder;

protected:
    void FixedUpdate() override { Record("FixedUpdate"); }
};

// The three single-hook classes declare their override protected, private and public in turn,
// because finding an override must not depend on its access level.
class UpdateOnly final : public Recorder {
public:
    using Recorder::Recorder;

private:
    void Update() override { Record("Update"); }
};

class LateOnly final : public Recorder {
public:
    using Recorder::Recorder;
    void LateUpdate() override { Record("LateUpdate"); }
};

class UpdatingBase : public Recorder {
public:
    using Recorder::Recorder;

protected:
    void Update() override { Record("Update"); }
};

// Overrides nothing itself: the base's override still makes it an updater.
class InheritsUpdate final : public UpdatingBase {
public:
    using UpdatingBase::UpdatingBase;
};

// Gets one hook from its base and adds another, so its mask has to combine both bits.
class AddsLate final : public UpdatingBase {
public:
    using UpdatingBase::UpdatingBase;

protected:
    void LateUpdate() override { Record("LateUpdate"); }
};

TEST(FramePasses, ClassesCountAsOverridingExactlyTheHooksOnTheirChain) {
    struct Case {
        const char* name;
        std::uint8_t hooks;
        std::uint8_t expected;
    };
    // The masks are compared whole, so a hook wrongly counted fails a case just as a missed one
    // does.
    const Case cases[] = {
        {"component itself", Component::FrameHooksOf<Component>(), 0},
        {"start only", Component::FrameHooksOf<NoFrameHooks>(), 0},
        {"protected FixedUpdate", Component::FrameHooksOf<FixedOnly>(), engine::kFixedUpdateHook},
        {"private Update", Component::FrameHooksOf<UpdateOnly>(), engine::kUpdateHook},
        {"public LateUpdate", Component::FrameHooksOf<LateOnly>(), engine::kLateUpdateHook},
        {"base overrides", Component::FrameHooksOf<InheritsUpdate>(), engine::kUpdateHook},
        {"base and own", Component::FrameHooksOf<AddsLate>(), engine::kUpdateHook | engine::kLateUpdateHook},
        {"event log", Component::FrameHooksOf<testing_support::EventLog>(), engine::kAllFrameHooks},
    };
    for (const Case& c : cases) EXPECT_EQ(c.hooks, c.expected) << c.name;
}

TEST(FramePasses, EachPassKeepsTheOrderComponentsWereAddedIn) {
    EventList events;
    Engine engine(std::make_unique<engine::VirtualClock>(0.02));
    GameObject& first = engine.CreateObject("first");
    // Components are added to the two objects in turns, so that adding order differs from object
    // order. Going object by object would put update.Update ahead of both.Update, while the
    // expected list has it last of the updates.
    GameObject& second = engine.CreateObject("second");
    first.AddComponent<LateOnly>(events, "late1");
    second.AddComponent<AddsLate>(events, "both");
    first.AddComponent<FixedOnly>(events, "fixed1");
    first.AddComponent<NoFrameHooks>(events, "none");
    second.AddComponent<InheritsUpdate>(events, "inherits");
    second.AddComponent<FixedOnly>(events, "fixed2");
    first.AddComponent<UpdateOnly>(events, "update");
    // A component that writes no events, added to show that it leaves the order of the others
    // alone.
    first.AddComponent<engine::BoxCollider2D>();
    engine.RunFrame();
    EXPECT_THAT(events, ElementsAre("none.Start", "fixed1.FixedUpdate", "fixed2.FixedUpdate", "both.Update",
                                    "inherits.Update", "update.Update", "late1.LateUpdate", "both.LateUpdate"));
}

TEST(FramePasses, ComponentAddedInUpdateJoinsItsPassesFromTheNextFrame) {
    EventList events;
    Engine engine;
    GameObject& spawner = engine.CreateObject("spawner");
    auto& first = spawner.AddComponent<UpdatingBase>(events, "spawner");
    spawner.AddComponent<LateOnly>(events, "late1");
    bool added = false;
    // The flag limits the spawning to the first frame; without it the second frame would add
    // another pair and the second expectation would fail.
    first.onUpdate = [&] {
        if (added) return;
        added = true;
        spawner.AddComponent<AddsLate>(events, "new");
        engine.CreateObject("other").AddComponent<LateOnly>(events, "late2");
    };
    engine.RunFrame();
    // The new components are missing from LateUpdate too, although that pass starts after they
    // were added: joining waits for the next frame, not just the next pass.
    EXPECT_THAT(events, ElementsAre("spawner.Update", "late1.LateUpdate"));
    events.clear();
    engine.RunFrame();
    // Within LateUpdate the old component still leads, then the two new ones follow in the order
    // they were added, though they sit on different objects.
    EXPECT_THAT(events, ElementsAre("spawner.Update", "new.Update", "late1.LateUpdate", "new.LateUpdate",
                                    "late2.LateUpdate"));
}

TEST(FramePasses, SwitchesAndDestructionInAPassAreSeenByTheRestOfIt) {
    EventList events;
    Engine engine;
    GameObject& a = engine.CreateObject("a");
    GameObject& b = engine.CreateObject("b");
    GameObject& c = engine.CreateObject("c");
    // Added first so that its Update runs before those of the components it switches or destroys;
    // the changes then fall in the middle of the pass, with the others still to come.
    auto& driver = a.AddComponent<UpdatingBase>(events, "driver");
    auto& switched = b.AddComponent<UpdateOnly>(events, "switched");
    c.AddComponent<UpdateOnly>(events, "doomed");
    c.AddComponent<LateOnly>(events, "doomedLate");
    a.AddComponent<LateOnly>(events, "survivor");
    // One frame with no callback set gets everything started, and its events are dropped, so only
    // the effects of the changes are compared.
    engine.RunFrame();
    events.clear();

    int frame = 0;
    driver.onUpdate = [&] {
        ++frame;
        if (frame == 1) switched.SetEnabled(false);
        // Destroying the object must silence it for the rest of the frame: neither the Update
        // still due in this pass nor the LateUpdate in the following one may appear.
        if (frame == 1) c.Destroy();
        if (frame == 2) switched.SetEnabled(true);
    };
    engine.RunFrame();
    EXPECT_THAT(events, ElementsAre("driver.Update", "survivor.LateUpdate"));
    events.clear();
    engine.RunFrame();
    // Switched back on by the driver earlier in this same pass, the component gets its Update at
    // once and does not wait a frame.
    EXPECT_THAT(events, ElementsAre("driver.Update", "switched.Update", "survivor.LateUpdate"));
}

}  // namespace
