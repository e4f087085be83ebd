// The looping jumper: the arc of one jump and where its body points, the pauses between
// jumps, its sound, waking by the activation zone only, the pause of time, and the end of a
// jumper left behind the view.
#include "game/kinematics/ObjectMoveLoop.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <vector>

#include "game/data/SavedDataFixture.h"
#include "game/gameplay/SoundController.h"
#include "game/level/GameLayers.h"
#include "game/level/LevelStage.h"
#include "game/level/MapAssetManager.h"
#include "game/level/MapLoader.h"
#include "platform/animation/Animator.h"
#include "platform/audio/Audio.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// Frame counts below are worked out from this step: 50 frames make one second, so a pause of 0.5 s
// is 25 frames.
constexpr float kFrame = 0.02f;  // seconds, one physics step per frame

// The engine runs on a virtual clock, so RunFrame moves time on by kFrame however long the test
// itself takes. The recording device is shared with the engine's audio, which lets a test read
// back what was played.
class ObjectMoveLoopTest : public testing_support::SavedDataTest {
protected:
    static void SetUpTestSuite() { GameLayers::Define(); }

    // The device is handed over before the test body runs, so a SoundController made there already
    // plays into the recording.
    void SetUp() override {
        SavedDataTest::SetUp();
        engine::Audio::Of(engine).SetDevice(device);
    }

    // A fireball-like jumper with a trigger box and a body child, configured before it wakes.
    ObjectMoveLoop& Jumper(Vector3 at, const std::function<void(ObjectMoveLoop&)>& configure = {},
                           engine::Transform* parent = nullptr) {
        GameObject& object = engine.CreateObject("jumper", parent);
        object.SetActive(false);
        object.SetLayer(GameLayers::kMonster);
        object.transform().SetPosition(at);
        auto& box = object.AddComponent<engine::BoxCollider2D>();
        box.SetTrigger(true);
        box.SetSize({0.4f, 0.4f});
        auto& animator = object.AddComponent<engine::Animator>();
        // Off at first, so that finding it enabled later proves that waking switched it on.
        animator.SetEnabled(false);
        auto& loop = object.AddComponent<ObjectMoveLoop>();
        loop.body = &engine.CreateObject("body", &object.transform()).transform();
        loop.animator = &animator;
        // Gravity takes 10 units/s off the speed each second, so 8 upwards gives a flight of 2 * 8
        // / 10 = 1.6 s, the figure the frame counts below are built on.
        loop.startSpeed = {0.0f, 8.0f};
        // Runs after the defaults, so a test can replace startSpeed. An empty function is skipped,
        // since calling one would throw.
        if (configure) configure(loop);
        object.SetActive(true);
        return loop;
    }

    GameObject& Trigger(int layer, Vector3 at, Vector2 size) {
        GameObject& object = engine.CreateObject("trigger");
        object.SetLayer(layer);
        object.transform().SetPosition(at);
        auto& box = object.AddComponent<engine::BoxCollider2D>();
        box.SetTrigger(true);
        box.SetSize(size);
        return object;
    }

    // Counts since the list was last cleared; a test that runs several cases has to clear
    // device->played between them.
    int FireballsPlayed() const {
        return static_cast<int>(std::count_if(device->played.begin(), device->played.end(),
                                              [](const auto& played) { return played.clip == "fireball"; }));
    }

    engine::Engine engine{std::make_unique<engine::VirtualClock>(kFrame)};
    std::shared_ptr<engine::RecordingAudioDevice> device = std::make_shared<engine::RecordingAudioDevice>();
};

TEST_F(ObjectMoveLoopTest, AJumpRisesAboutThreePointTwoAndIsBackAfterAboutOnePointSix) {
    ObjectMoveLoop& loop = Jumper({2, -1, 0}, [](ObjectMoveLoop& l) { l.delayStart = 0.0f; });
    // Called directly in place of a contact with the activation zone, so these tests need no zone.
    // SleepsUntilTheActivationZoneTouchesIt covers the contact itself.
    loop.Active();
    float peak = 0.0f;
    int flightFrames = 0;
    // The limit is 4 s, well over one flight, so a jumper that fails to come back ends in a failed
    // expectation and not in an endless loop.
    while (flightFrames < 200) {
        engine.RunFrame();
        ++flightFrames;
        if (loop.timeOut > 0.0f) break;  // fell below the start: put back, pausing
        // The launch is at y = -1, so adding 1 gives the height above it. Each frame takes 0.2 off
        // the speed before moving: the 40 rising frames add up to 3.12, which is why the check
        // below allows 0.1 around 3.2.
        peak = std::max(peak, loop.transform().position().y + 1.0f);
        const float pointing = loop.vectorSpeed.y > 0.0f ? 90.0f : -90.0f;
        ASSERT_NEAR(loop.body->localEulerAngles().z, pointing, 1e-3f) << "frame " << flightFrames;
        ASSERT_FLOAT_EQ(loop.transform().position().x, 2.0f);
    }
    // Speed before position: the frame-by-frame arc is a little lower than 8² / 20 = 3.2.
    EXPECT_NEAR(peak, 3.2f, 0.1f);
    // In this stepping the arc is level with the launch after 79 frames, give or take rounding,
    // and below it after 80. The count can therefore differ by one frame.
    EXPECT_NEAR(static_cast<float>(flightFrames) * kFrame, 1.6f, kFrame + 1e-4f);
    // Landing puts back the launch point and launch speed instead of keeping the last step's
    // values, so errors do not add up from jump to jump.
    EXPECT_EQ(loop.transform().position(), (Vector3{2, -1, 0}));
    EXPECT_EQ(loop.vectorSpeed, (Vector3{0, 8, 0}));
    EXPECT_FLOAT_EQ(loop.timeOut, loop.timeDelay);
    EXPECT_FALSE(loop.isPlaySound);
}

// The expected angle is that of the speed vector, counted from +x, plus offsetAngle. For {-4, 4}
// that is 135 + 10 = 145.
TEST_F(ObjectMoveLoopTest, TheBodyPointsAlongTheFlightPlusTheArtsOwnAngle) {
    struct Case {
        const char* name;
        Vector2 startSpeed;
        float offsetAngle;
        float atLaunch;
    };
    const Case cases[] = {
        {"straight up", {0, 8}, 0.0f, 90.0f},
        {"art drawn pointing up", {0, 8}, -90.0f, 0.0f},
        {"up and to the right", {3, 4}, 0.0f, 53.1301f},
        {"up and to the left", {-4, 4}, 10.0f, 145.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ObjectMoveLoop& loop = Jumper({0, 0, 0}, [&](ObjectMoveLoop& l) {
            l.startSpeed = c.startSpeed;
            l.offsetAngle = c.offsetAngle;
        });
        loop.Active();
        // No frame has run since Active, so the body must already be turned when the jumper wakes,
        // not from its first step on.
        EXPECT_NEAR(loop.angle.z, c.atLaunch, 1e-3f);
        EXPECT_EQ(loop.body->localEulerAngles(), loop.angle);
        loop.gameObject().Destroy();
        engine.RunFrame();
    }
}

TEST_F(ObjectMoveLoopTest, PausesBeforeTheFirstJumpAndBetweenJumps) {
    ObjectMoveLoop& loop = Jumper({0, 1, 0}, [](ObjectMoveLoop& l) {
        l.delayStart = 1.0f;
        l.timeDelay = 0.5f;
    });
    loop.Active();
    // Runs of frames at the launch point and away from it. A flight of 1.6 s is 80 frames,
    // the last of which puts the jumper back; the pauses are 50 and 25 frames.
    struct Run {
        bool atStart;
        int frames;
    };
    std::vector<Run> runs;
    // The five runs compared add up to 260 frames. Running 300 lets the fifth end by itself
    // instead of being cut off by the loop.
    for (int frame = 0; frame < 300; ++frame) {
        engine.RunFrame();
        // Comparing with startPos works because a landing puts the jumper back on that very point.
        // Frames with the same answer are gathered into one run.
        const bool atStart = loop.transform().position() == loop.startPos;
        if (runs.empty() || runs.back().atStart != atStart) {
            runs.push_back({atStart, 1});
        } else {
            ++runs.back().frames;
        }
    }
    const Run expected[] = {{true, 50}, {false, 79}, {true, 26}, {false, 79}, {true, 26}};
    // Guards the indexing below. Runs after the fifth are left unchecked, as the last one is cut
    // short.
    ASSERT_GE(runs.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(testing::Message() << "run " << i);
        EXPECT_EQ(runs[i].atStart, expected[i].atStart);
        EXPECT_NEAR(runs[i].frames, expected[i].frames, 1);
    }
}

TEST_F(ObjectMoveLoopTest, PlaysTheFireballSoundOnceAsEachJumpLeaves) {
    SoundController::Create(engine);
    // Gives the controller one frame before a jumper needs it for its sound.
    engine.RunFrame();
    for (const bool playSound : {true, false}) {
        SCOPED_TRACE(playSound ? "with the sound" : "silent");
        device->played.clear();
        ObjectMoveLoop& loop = Jumper({0, 0, 0}, [&](ObjectMoveLoop& l) {
            l.delayStart = 0.2f;
            l.timeDelay = 0.2f;
            l.PlaySoundOnStart = playSound;
        });
        loop.Active();
        // The first pause of 0.2 s is exactly these 10 frames, so a sound heard now would belong
        // to the waking and not to the jump.
        engine.RunFrames(10);  // still waiting
        EXPECT_EQ(FireballsPlayed(), 0);
        engine.RunFrames(5);
        EXPECT_EQ(FireballsPlayed(), playSound ? 1 : 0);
        // Frame 115 in all. The first flight ends near frame 90 and the second jump leaves near
        // frame 100; a third would leave near frame 190, so two sounds is the exact count.
        engine.RunFrames(100);  // the rest of the flight and the next jump's start
        EXPECT_EQ(FireballsPlayed(), playSound ? 2 : 0);
        loop.gameObject().Destroy();
        engine.RunFrame();
    }
}

TEST_F(ObjectMoveLoopTest, SleepsUntilTheActivationZoneTouchesIt) {
    ObjectMoveLoop& loop = Jumper({0, 0, 0}, [](ObjectMoveLoop& l) { l.delayStart = 0.0f; });
    // Overlaps the jumper from the start but is on another layer, so it shows that contact alone
    // does not wake it.
    Trigger(GameLayers::kPlayer, {0, 0, 0}, {1, 1});
    // Reaches from x = -32 to -28, far from the jumper's box, which ends at -0.2.
    GameObject& zone = Trigger(GameLayers::kActiveMonster, {-30, 0, 0}, {4, 4});
    engine.RunFrames(50);
    EXPECT_FALSE(loop.isMove);
    EXPECT_FALSE(loop.isInit);
    EXPECT_FALSE(loop.animator->enabled());
    EXPECT_EQ(loop.transform().position(), (Vector3{}));

    zone.transform().SetPosition({0, 0, 0});
    engine.RunFrame();
    // Contact, waking and the first step of flight all fit in this one frame, because delayStart
    // is 0.
    EXPECT_TRUE(loop.isMove);
    EXPECT_TRUE(loop.animator->enabled());
    EXPECT_GT(loop.transform().position().y, 0.0f);
    // Staying in the zone does not restart the jump.
    engine.RunFrames(20);
    // About 20 frames of flight reach a height near 2.4. Restarted at each step, the jumper would
    // stay near 0.16, the height of a first step.
    EXPECT_GT(loop.transform().position().y, 2.0f);
}

TEST_F(ObjectMoveLoopTest, KeepsTheFirstLaunchPointAcrossWakings) {
    ObjectMoveLoop& loop = Jumper({1, 1, 0}, [](ObjectMoveLoop& l) { l.delayStart = 0.0f; });
    loop.Active();
    engine.RunFrames(10);
    // Stops it in mid-air: it has to hang where it is, neither falling on nor going back to the
    // launch point.
    loop.StopMove();
    const Vector3 stoppedAt = loop.transform().position();
    engine.RunFrames(10);
    EXPECT_EQ(loop.transform().position(), stoppedAt);

    // Moved while stopped, to tell the stored launch point from the current place: waking must
    // bring it back to {1, 1, 0} and not adopt {7, 7, 0}.
    loop.transform().SetPosition({7, 7, 0});
    loop.Active();
    EXPECT_EQ(loop.startPos, (Vector3{1, 1, 0}));
    EXPECT_EQ(loop.transform().position(), (Vector3{1, 1, 0}));
}

TEST_F(ObjectMoveLoopTest, TimeScaleZeroFreezesTheFlightAndThePause) {
    ObjectMoveLoop& loop = Jumper({0, 0, 0}, [](ObjectMoveLoop& l) { l.delayStart = 0.5f; });
    loop.Active();
    // The pause lasts 25 frames. The first 10 end inside it; 40 more make 50, which is 25 frames
    // into the flight.
    for (const int framesBefore : {10, 40}) {  // mid pause, then mid flight
        // The round before left the scale at 0, so it has to be restored or the next frames would
        // not count.
        engine.time().SetTimeScale(1.0f);
        engine.RunFrames(framesBefore);
        const Vector3 frozenAt = loop.transform().position();
        const Vector3 speed = loop.vectorSpeed;
        const float pauseLeft = loop.timeOut;
        engine.time().SetTimeScale(0.0f);
        engine.RunFrames(60);
        EXPECT_EQ(loop.transform().position(), frozenAt);
        // Speed is compared as well as position: gravity pulling on during the freeze would show
        // up only after time resumed.
        EXPECT_EQ(loop.vectorSpeed, speed);
        EXPECT_EQ(loop.timeOut, pauseLeft);
    }
}

TEST_F(ObjectMoveLoopTest, OneLeftFarBehindTheViewIsSwitchedOffWhilePausing) {
    MapAssetManager catalogue = MapAssetManager::WithDefaultThemes();
    LevelStage stage(engine, catalogue);
    engine.RunFrame();  // the builder wakes: it stops time and puts the border on the view's left edge
    engine.time().SetTimeScale(1.0f);
    engine.RunFrames(60);  // let the view settle on the hero before measuring from its edge
    const MapLoader& loader = stage.mapLoader();
    const float border = loader.leftBorder->position().x;

    struct Case {
        const char* name;
        float behindBorder;  // world units left of the border
        float delayStart;
        bool staysActive;
    };
    // The first two cases place the limit between 4.5 and 5.5 units behind the border. The third
    // is just as far back as the first but stays, as it is in flight.
    const Case cases[] = {
        {"pausing, 5.5 behind", 5.5f, 1.0f, false},
        {"pausing, 4.5 behind", 4.5f, 1.0f, true},
        {"flying, 5.5 behind", 5.5f, 0.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ObjectMoveLoop& loop = Jumper(
            {border - c.behindBorder, 0, 0}, [&](ObjectMoveLoop& l) { l.delayStart = c.delayStart; },
            loader.objectContainer);
        loop.Active();
        // Five frames are 0.1 s: still inside the 1 s pause, and still in the air for the jumper
        // that left at once, so no case changes its phase before the check.
        engine.RunFrames(5);
        EXPECT_EQ(loop.gameObject().activeSelf(), c.staysActive);
        loop.gameObject().Destroy();
        engine.RunFrame();
    }
}

}  // namespace
}  // namespace game
