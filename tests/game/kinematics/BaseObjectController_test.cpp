/*
 * Drives BaseObjectController, a box-shaped body that moves itself and finds ground, walls,
 * ceilings and ledges with raycasts, through a real engine on a virtual clock of 0.02 s a frame.
 * The fixture builds solids, rideable platforms and bodies and counts the landing and wall events
 * of all bodies in a test. A test usually places ground, makes a body, runs frames until it
 * stands, then acts and reads the body's public fields. Much of the arithmetic rests on a skin of
 * 0.01 kept between the box and what it touches, so changing the clock, the skin or the default
 * speeds shifts many expected numbers.
 */
#include "game/kinematics/BaseObjectController.h"

#include <cmath>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/animation/Animator.h"
#include "game/kinematics/ObjectMoveOnPath.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

using engine::BoxCollider2D;
using engine::Engine;
using engine::GameObject;
using engine::LayerMask;
using engine::Vector2;
using engine::Vector3;
using game::BaseObjectController;
using game::EventSubscription;
using testing::ElementsAre;

namespace {

// Solids sit on kGround and bodies on kPlayer. The mask layerNotPass holds kGround alone, so
// bodies made at the same spot in a loop of cases do not stand on or block one another.
constexpr int kGround = 8;
constexpr int kPlayer = 9;
constexpr float kStandingY = 1.01f;  // centre of a 1 x 2 box standing one skin above y = 0
constexpr float kTolerance = 1e-4f;

// Moves its object by a fixed velocity each frame, standing in for a path mover.
class PlatformDriver final : public engine::Component {
public:
    // In units per second, zero until a test sets it, so a platform stays still while the body
    // lands on it.
    Vector3 velocity;

protected:
    void Update() override { transform().Translate(velocity * engine().time().deltaTime()); }
};

// Notes where each instance of a pooled template was switched on.
class SpawnRecorder final : public engine::Component {
public:
    explicit SpawnRecorder(std::vector<Vector3>& spawns) : spawns_(spawns) {}

protected:
    // The position is read at the moment of switching on, so the recorded place is right only if
    // the object is moved before it is enabled.
    void OnEnable() override { spawns_.push_back(transform().position()); }

private:
    // Borrowed from the test, which has to keep the list alive for as long as instances can be
    // switched on.
    std::vector<Vector3>& spawns_;
};

struct BaseObjectControllerTest : testing::Test {
    static void SetUpTestSuite() {
        engine::Layers::Define(kGround, "Ground");
        engine::Layers::Define(kPlayer, "Player");
    }

    // At 0.02 s a frame, 50 frames make one second and the default walk of 3 units per second
    // covers 0.06 a frame.
    Engine engine{std::make_unique<engine::VirtualClock>(0.02)};
    int landings = 0;
    int walls = 0;
    // Declared after the engine, so it is destroyed first, while the bodies it refers to still
    // exist.
    std::vector<EventSubscription> subscriptions;

    // The surface lies half the height above the centre: centre y -0.5 with height 1 puts the top
    // at y = 0, where kStandingY expects it.
    GameObject& Solid(const std::string& name, Vector3 centre, Vector2 size, const std::string& tag = "Untagged") {
        GameObject& object = engine.CreateObject(name);
        object.SetLayer(kGround);
        object.SetTag(tag);
        object.transform().SetPosition(centre);
        object.AddComponent<BoxCollider2D>().SetSize(size);
        return object;
    }

    // A platform tagged for riding whose top is at `top`, moved by its driver.
    PlatformDriver& Platform(Vector3 centre, Vector2 size) {
        GameObject& object = Solid("platform", centre, size, "MovingPlatform");
        // This component is what a body's movingPlatform points to after landing; the motion
        // itself comes from the driver added next.
        object.AddComponent<game::ObjectMoveOnPath>();
        return object.AddComponent<PlatformDriver>();
    }

    // A body configured before it wakes, as a template would do it.
    BaseObjectController& Body(Vector3 position, const std::function<void(BaseObjectController&)>& configure = {},
                               Vector2 size = {1, 2}, Vector3 scale = {1, 1, 1}, Vector2 offset = {}) {
        GameObject& object = engine.CreateObject("body");
        object.SetActive(false);
        object.SetLayer(kPlayer);
        object.transform().SetPosition(position);
        object.transform().SetLocalScale(scale);
        auto& box = object.AddComponent<BoxCollider2D>();
        box.SetSize(size);
        box.SetOffset(offset);
        auto& body = object.AddComponent<BaseObjectController>();
        body.layerNotPass = LayerMask::Of(kGround);
        body.speed = 3.0f;
        body.jumpSpeed = 8.0f;
        body.numberRayHorizontal = 3;
        body.numberRayVertical = 3;
        // Runs after the defaults, so a test can override any of them, and before the object is
        // switched on, so the body wakes with the final values.
        if (configure) configure(body);
        // Subscribed before the object wakes, so no event is missed. Both counters are shared by
        // every body of a test, which is why a loop over cases has to reset them or count relative
        // to an earlier value.
        subscriptions.push_back(body.OnCollidingBottom.Subscribe([this] { ++landings; }));
        // OnCollidingVertical is the event that reports walls at the side, in spite of its name.
        subscriptions.push_back(body.OnCollidingVertical.Subscribe([this] { ++walls; }));
        object.SetActive(true);
        return body;
    }

    // Adds the scaled collider offset and takes off half the scaled height: a 1 x 2 box standing
    // at y = 1.01 has its bottom at 0.01, one skin above the ground.
    static float BoxBottom(const BaseObjectController& body) {
        return body.transform().position().y + body.boxPos.y - 0.5f * body.boxSize.y;
    }

    // Runs frames until the body stands on something, at most `limit` frames.
    void RunUntilGrounded(const BaseObjectController& body, int limit = 200) {
        // The flag is tested before each frame, so a body already marked as standing runs no frame
        // at all. A new body is not marked yet, even when placed exactly at standing height.
        for (int i = 0; i < limit && !body.isColidingBottom; ++i) engine.RunFrame();
        // A fatal assertion leaves only this helper; the calling test carries on, and its later
        // checks may fail as a consequence.
        ASSERT_TRUE(body.isColidingBottom);
    }
};

// Probes start at the box centre and reach half the box plus the skin: 0.5 + 0.01 sideways and 1 +
// 0.01 downwards for the 1 x 2 box. The ledge probe reaches half the height plus 0.5. The outer
// probes sit at 80% of the half size, hence 0.8 and 0.4. In the second case the scale (-2, 0.5)
// turns size and offset into 2 x 1 and (1, 0.5), with the sign dropped, so the side probes lie at
// 0.5 - 0.4, 0.5 and 0.5 + 0.4.
TEST_F(BaseObjectControllerTest, InitPhysicsLaysOutProbesFromTheScaledBox) {
    struct Case {
        const char* name;
        Vector2 size, offset;
        Vector3 scale;
        Vector2 boxSize, boxPos;
        float horizontal, vertical, ledge;
        std::vector<float> sidewaysHeights, verticalXs;
    };
    const Case cases[] = {
        {"1 x 2 box",
         {1, 2},
         {0, 0},
         {1, 1, 1},
         {1, 2},
         {0, 0},
         0.51f,
         1.01f,
         1.5f,
         {-0.8f, 0.0f, 0.8f},
         {-0.4f, 0.0f, 0.4f}},
        {"scaled and offset",
         {1, 2},
         {0.5f, 1},
         {-2, 0.5f, 1},
         {2, 1},
         {1, 0.5f},
         1.01f,
         0.51f,
         1.0f,
         {0.1f, 0.5f, 0.9f},
         {0.2f, 1.0f, 1.8f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto& body = Body(
            {0, 50, 0}, [](BaseObjectController& b) { b.usingSavePoint = true; }, c.size, c.scale, c.offset);
        EXPECT_TRUE(body.isInitPhysics);
        EXPECT_NEAR(body.boxSize.x, c.boxSize.x, kTolerance);
        EXPECT_NEAR(body.boxSize.y, c.boxSize.y, kTolerance);
        EXPECT_NEAR(body.boxPos.x, c.boxPos.x, kTolerance);
        EXPECT_NEAR(body.boxPos.y, c.boxPos.y, kTolerance);
        EXPECT_NEAR(body.horizontalLength.x, c.horizontal, kTolerance);
        EXPECT_NEAR(body.verticalLength.y, c.vertical, kTolerance);
        EXPECT_NEAR(body.avoidFallingLength.y, c.ledge, kTolerance);
        ASSERT_EQ(body.horizontalRayPos.size(), 3u);
        ASSERT_EQ(body.verticalRayPos.size(), 3u);
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_NEAR(body.horizontalRayPos[i].x, c.boxPos.x, kTolerance);
            EXPECT_NEAR(body.horizontalRayPos[i].y, c.sidewaysHeights[i], kTolerance);
            EXPECT_NEAR(body.verticalRayPos[i].x, c.verticalXs[i], kTolerance);
            EXPECT_NEAR(body.verticalRayPos[i].y, c.boxPos.y, kTolerance);
        }
        ASSERT_EQ(body.savePointRayPos.size(), 2u);
        // The two save probes stand a tenth of the width either side of the centre, 0.8 and 1.2
        // for the second case.
        EXPECT_NEAR(body.savePointRayPos[0].x, c.boxPos.x - 0.1f * c.boxSize.x, kTolerance);
        EXPECT_NEAR(body.savePointRayPos[1].x, c.boxPos.x + 0.1f * c.boxSize.x, kTolerance);
        // The ledge probe is laid out at the right edge of the box, 1 + 1 = 2 in the second case.
        EXPECT_NEAR(body.avoidFallingPos.x, c.boxPos.x + 0.5f * c.boxSize.x, kTolerance);
    }
}

TEST_F(BaseObjectControllerTest, FacingScalesFollowStartRightFirst) {
    struct Case {
        bool startRightFirst;
        float scaleX;
        float rightX, leftX;
    };
    // Art that faces left (startRightFirst false) is mirrored to walk right.
    const Case cases[] = {{false, 1, -1, 1}, {false, -2, -2, 2}, {true, 1, 1, -1}, {true, -2, 2, -2}};
    // Only the size of the starting scale matters: its sign is replaced by the one startRightFirst
    // asks for. So -2 gives -2 for right when the art faces left, and 2 when it faces right. The y
    // scale of -3 likewise comes out as 3.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "startRightFirst " << c.startRightFirst << " scale x " << c.scaleX);
        auto& body = Body({0, 50, 0}, [&](BaseObjectController& b) { b.startRightFirst = c.startRightFirst; }, {1, 2},
                          {c.scaleX, -3, 1});
        EXPECT_EQ(body.scaleRight, (Vector3{c.rightX, 3, 1}));
        EXPECT_EQ(body.scaleLeft, (Vector3{c.leftX, 3, 1}));
        body.SetMoveDirection(1);
        EXPECT_EQ(body.transform().localScale(), body.scaleRight);
        EXPECT_TRUE(body.isMoveRight);
        EXPECT_EQ(body.vectorSpeed.x, 3.0f);
        // One call has to turn everything that depends on the facing: direction, scale,
        // isMoveRight, the signed speed and vectorRight. Code that changes one of them alone would
        // leave the body walking backwards.
        body.ChangeDirection();
        EXPECT_EQ(body.direction, -1);
        EXPECT_EQ(body.transform().localScale(), body.scaleLeft);
        EXPECT_FALSE(body.isMoveRight);
        EXPECT_EQ(body.vectorSpeed.x, -3.0f);
        EXPECT_EQ(body.vectorRight.x, -1.0f);
    }
}

TEST_F(BaseObjectControllerTest, LandingGrantsNumberJumpJumps) {
    Solid("ground", {0, -0.5f, 0}, {40, 1});
    auto& body = Body({0, 3, 0}, [](BaseObjectController& b) { b.numberJump = 2; });
    RunUntilGrounded(body);
    EXPECT_EQ(landings, 1);
    EXPECT_TRUE(body.HasGrounded());
    EXPECT_NEAR(BoxBottom(body), 0.01f, kTolerance);
    EXPECT_EQ(body.numberJumpLeft, 2);

    // No frame runs before the checks, so the jump itself spends the count and clears both ground
    // flags.
    body.StartJump();
    EXPECT_EQ(body.numberJumpLeft, 1);
    EXPECT_FALSE(body.HasGrounded());
    EXPECT_FALSE(body.isColidingBottom);
    engine.RunFrames(5);
    body.StartJump();  // the second jump, in the air
    EXPECT_EQ(body.numberJumpLeft, 0);
    // The air jump sets the rising speed to jumpSpeed again instead of adding to what was left of
    // the first.
    EXPECT_EQ(body.vectorSpeed.y, 8.0f);
    engine.RunFrames(5);
    const float risingSpeed = body.vectorSpeed.y;
    body.StartJump();  // no jumps left: nothing happens
    EXPECT_EQ(body.numberJumpLeft, 0);
    EXPECT_EQ(body.vectorSpeed.y, risingSpeed);

    RunUntilGrounded(body);
    EXPECT_EQ(landings, 2);
    EXPECT_EQ(body.numberJumpLeft, 2);
}

TEST_F(BaseObjectControllerTest, ForceJumpLeavesOneJumpOrNone) {
    struct Case {
        int numberJump;
        bool decreaseJumpLeft;
        int expectedLeft;
    };
    const Case cases[] = {{1, false, 1}, {3, false, 1}, {1, true, 0}, {3, true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "numberJump " << c.numberJump << " decrease " << c.decreaseJumpLeft);
        auto& body = Body({0, kStandingY, 0}, [&](BaseObjectController& b) { b.numberJump = c.numberJump; });
        // The state is staged by hand and no frame is run, so every value checked below was
        // written by ForceJump. The count left depends only on the flag, never on numberJump: 1
        // without the decrease and 0 with it. The factor scales jumpSpeed: 0.5 * 8 = 4.
        body.numberJumpLeft = 0;  // a force jump does not need a jump left
        body.hasJustGrounded = true;
        body.isColidingBottom = true;
        body.ForceJump(0.5f, c.decreaseJumpLeft);
        EXPECT_EQ(body.numberJumpLeft, c.expectedLeft);
        EXPECT_EQ(body.vectorSpeed.y, 4.0f);
        EXPECT_EQ(body.vectorUp.y, 1.0f);
        EXPECT_FALSE(body.HasGrounded());
        EXPECT_FALSE(body.isColidingBottom);
    }
}

TEST_F(BaseObjectControllerTest, SetVelocityRoundsTheDirectionHalfToEven) {
    struct Case {
        float x, y;
        bool changeDirection;
        int direction;
        float speedX, speedY, up;
        bool movesRight;
    };
    // Every body faces right (and is speed 3) before the call.
    const Case cases[] = {
        {0.5f, 0, true, 0, 0, 0, -1, true},     // stops, keeps its orientation
        {1, 2, true, 1, 3, 2, 1, true},         // right at speed, up at 2
        {1.5f, 0, true, 2, 6, 0, -1, true},     // 1.5 rounds to 2
        {-0.5f, 0, true, 0, 0, 0, -1, true},    // -0.5 rounds to 0
        {-1, -1, true, -1, -3, -1, -1, false},  // turns left, falling
        {2.5f, 0, false, 1, 2.5f, 0, -1, true}  // the direction is left alone
    };
    for (const Case& c : cases) {
        // With changeDirection the x argument becomes a rounded direction that multiplies the
        // body's speed: 1.5 gives direction 2 and 2 * 3 = 6. Without it x is the speed itself, so
        // 2.5 stays 2.5 and the direction stays 1. The y argument is always taken as a speed.
        SCOPED_TRACE(testing::Message() << "SetVelocity(" << c.x << ", " << c.y << ", " << c.changeDirection << ")");
        auto& body = Body({0, 50, 0});
        body.SetMoveDirection(1);
        // Set to -1 beforehand so that the switch to 1 shows; of the cases, only the one with a
        // positive y makes it.
        body.vectorUp.y = -1;
        const Vector3 rightScale = body.transform().localScale();
        body.SetVelocity(c.x, c.y, c.changeDirection);
        EXPECT_EQ(body.direction, c.direction);
        EXPECT_EQ(body.vectorSpeed.x, c.speedX);
        EXPECT_EQ(body.vectorSpeed.y, c.speedY);
        EXPECT_EQ(body.vectorUp.y, c.up);
        EXPECT_EQ(body.isMoveRight, c.movesRight);
        // Direction 0 stops the body without turning it, so the scale from before the call has to
        // survive.
        if (c.movesRight) {
            EXPECT_EQ(body.transform().localScale(), rightScale);
        }
    }
}

TEST_F(BaseObjectControllerTest, RidesAMovingPlatformItLandsOn) {
    struct Case {
        const char* name;
        Vector3 platformVelocity;
    };
    const Case cases[] = {
        {"rising", {0, 1, 0}}, {"sinking", {0, -1, 0}}, {"sideways", {2, 0, 0}}, {"diagonal", {-1.5f, -0.5f, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The counter belongs to the fixture, so each case starts it again.
        landings = 0;
        PlatformDriver& platform = Platform({0, 0, 0}, {3, 0.5f});
        auto& body = Body({0, 2, 0});
        RunUntilGrounded(body);
        EXPECT_EQ(landings, 1);
        EXPECT_EQ(body.movingPlatform, platform.gameObject().GetComponent<game::ObjectMoveOnPath>());
        EXPECT_EQ(body.transform().parent(), &platform.transform());
        // On a platform the downward reach grows from 1.01 to 1.11. A platform sinking at 1 unit
        // per second drops 0.02 a frame, more than the 0.01 skin, and the shorter probe could lose
        // it.
        EXPECT_NEAR(body.verticalLength.y, 1.11f, kTolerance);

        platform.velocity = c.platformVelocity;
        // Riding must carry the body along exactly, so its x distance from the platform is kept
        // and compared every frame.
        const float offsetX = body.transform().position().x - platform.transform().position().x;
        for (int frame = 0; frame < 60; ++frame) {
            engine.RunFrame();
            const float surface = platform.transform().position().y + 0.25f;
            ASSERT_LE(std::fabs(BoxBottom(body) - surface), 0.01f + kTolerance) << "frame " << frame;
            ASSERT_TRUE(body.isColidingBottom) << "frame " << frame;
            ASSERT_NEAR(body.transform().position().x - platform.transform().position().x, offsetX, kTolerance);
        }
        // Sixty frames of contact are still one landing: the event marks the arrival, not the
        // standing.
        EXPECT_EQ(landings, 1);
        EXPECT_EQ(body.transform().parent(), &platform.transform());
        // The body is a child of the platform by now and goes first. A frame runs before the next
        // case builds its own platform at the same place.
        body.gameObject().Destroy();
        platform.gameObject().Destroy();
        engine.RunFrame();
    }
}

TEST_F(BaseObjectControllerTest, WalkingOffAPlatformKeepsTheParentUntilTheNextLanding) {
    PlatformDriver& platform = Platform({0, 0, 0}, {3, 0.5f});
    Solid("ground", {0, -3.5f, 0}, {40, 1});
    auto& body = Body({0, 2, 0});
    RunUntilGrounded(body);
    body.SetMoveDirection(1);
    // The trailing probe sits 0.4 behind the centre, so contact ends once the centre passes 1.5 +
    // 0.4 = 1.9. At 0.06 a frame that takes about 32 frames, well within the limit.
    for (int i = 0; i < 100 && body.movingPlatform != nullptr; ++i) engine.RunFrame();
    ASSERT_EQ(body.movingPlatform, nullptr);
    EXPECT_GT(body.transform().position().x - 0.4f, 1.5f);  // every downward probe is past the edge
    // Losing the platform clears movingPlatform but leaves the transform parent, so until the next
    // landing the body would still follow the platform's motion.
    EXPECT_EQ(body.transform().parent(), &platform.transform());

    RunUntilGrounded(body);
    // Only a jump or an upward launch clears hasJustGrounded, so stepping off is no new landing.
    EXPECT_EQ(landings, 1);
    EXPECT_TRUE(body.HasGrounded());
    EXPECT_EQ(body.transform().parent(), nullptr);
    // Landing on plain ground also takes the probe back from the platform's 1.11; keeping the
    // longer reach would leave the body hovering.
    EXPECT_NEAR(body.verticalLength.y, 1.01f, kTolerance);
    // It lands flush on the ground, not a platform's skin above it, and stays down.
    for (int frame = 0; frame < 10; ++frame) {
        EXPECT_NEAR(BoxBottom(body), -3.0f, 0.01f + kTolerance) << "frame " << frame;
        EXPECT_TRUE(body.isColidingBottom) << "frame " << frame;
        engine.RunFrame();
    }
}

TEST_F(BaseObjectControllerTest, JumpingOffAPlatformDetachesAtOnce) {
    PlatformDriver& platform = Platform({0, 0, 0}, {3, 0.5f});
    auto& body = Body({0, 2, 0});
    RunUntilGrounded(body);
    ASSERT_EQ(body.transform().parent(), &platform.transform());
    body.StartJump();
    // Checked without running a frame: unlike walking off, a jump detaches the body and restores
    // the probe length inside the call.
    EXPECT_EQ(body.movingPlatform, nullptr);
    EXPECT_EQ(body.transform().parent(), nullptr);
    EXPECT_NEAR(body.verticalLength.y, 1.01f, kTolerance);
}

TEST_F(BaseObjectControllerTest, AListenerThatJumpsOnLandingLeavesFromTheSettledBox) {
    Platform({0, 0, 0}, {3, 0.5f});
    auto& body = Body({0, 2, 0});
    int hops = 0;
    // The listener calls back into the body in the middle of its landing step. The box must
    // already be settled and the platform attached when the event is raised; anything done
    // afterwards could undo the jump by zeroing the speed or setting the parent again.
    EventSubscription hop = body.OnCollidingBottom.Subscribe([&] {
        ++hops;
        body.StartJump();
    });
    // Waits for the hop, not for isColidingBottom, because the jump clears that flag in the same
    // frame and RunUntilGrounded would miss it.
    for (int i = 0; i < 100 && hops == 0; ++i) engine.RunFrame();
    ASSERT_EQ(hops, 1);
    // The platform's top is at 0.25, so the box still rests one skin above it: the jump has set a
    // speed but not yet moved the body.
    EXPECT_NEAR(BoxBottom(body), 0.25f + 0.01f, kTolerance);
    EXPECT_EQ(body.movingPlatform, nullptr);
    EXPECT_EQ(body.transform().parent(), nullptr);
    EXPECT_EQ(body.vectorSpeed.y, 8.0f);
}

TEST_F(BaseObjectControllerTest, FallsWhileEveryProbeMisses) {
    // The wall is 100 tall, so it stays level with the body during the whole fall, yet its near
    // face at x = 9.5 is out of reach of the side probes.
    Solid("wall far to the side", {10, 0, 0}, {1, 100});
    auto& body = Body({0, 0, 0});
    float lastY = body.transform().position().y;
    for (int frame = 1; frame <= 50; ++frame) {
        engine.RunFrame();
        const float y = body.transform().position().y;
        ASSERT_LT(y, lastY) << "frame " << frame;
        lastY = y;
    }
    // Gravity of 15 over 50 frames of 0.02 s gives -15. The wider tolerance allows for rounding
    // that adds up over the frames.
    EXPECT_NEAR(body.vectorSpeed.y, -15.0f * 50 * 0.02f, 1e-3f);
    EXPECT_EQ(landings, 0);
    EXPECT_FALSE(body.isColidingBottom);
    EXPECT_FALSE(body.HasGrounded());
}

TEST_F(BaseObjectControllerTest, AvoidFallingTurnsOnlyAtALedgeDeeperThanHalfAUnit) {
    struct Case {
        int direction;
        float drop;  // below the upper ground; < 0 for no lower ground
        bool turns;
    };
    // The box bottom stands 0.01 above the upper ground, so the probe reaches 0.51 below it.
    const Case cases[] = {{1, 0.45f, false},  {1, 0.6f, true},  {1, -1, true},
                          {-1, 0.45f, false}, {-1, 0.6f, true}, {-1, -1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "direction " << c.direction << " drop " << c.drop);
        const auto d = static_cast<float>(c.direction);
        // Everything is mirrored by d. For direction 1 the upper ground covers x from -10 to 2,
        // and the lower one continues from 2 to 12 with its top at -drop.
        GameObject& upper = Solid("upper", {d * -4, -0.5f, 0}, {12, 1});  // ends at x = 2 d
        GameObject* lower = c.drop < 0 ? nullptr : &Solid("lower", {d * 7, -c.drop - 0.5f, 0}, {10, 1});
        auto& body = Body({0, kStandingY, 0}, [](BaseObjectController& b) {
            b.isAvoidFalling = true;
            b.speed = 2;
        });
        body.SetMoveDirection(c.direction);
        engine.RunFrames(100);  // 4 units of walking
        const float x = body.transform().position().x;
        if (c.turns) {
            EXPECT_EQ(body.direction, -c.direction);
            // The probe at the leading edge leaves the ground when x + 0.5 passes 2, so the body
            // turns near 1.5; one frame's walk of 0.04 keeps that below 1.6.
            EXPECT_LT(d * x, 1.6f);
            EXPECT_NEAR(body.transform().position().y, kStandingY, 1e-3f);
        } else {
            EXPECT_EQ(body.direction, c.direction);
            EXPECT_GT(d * x, 3.5f);
            EXPECT_NEAR(BoxBottom(body), -c.drop + 0.01f, 1e-3f);
        }
        // The next case builds its ground in the same place, so leftovers would fill its gap or
        // hold up its body.
        body.gameObject().Destroy();
        upper.Destroy();
        if (lower != nullptr) lower->Destroy();
        engine.RunFrame();
    }
}

TEST_F(BaseObjectControllerTest, StopsShortOfAWallAndTellsEachFrame) {
    Solid("ground", {0, -0.5f, 0}, {40, 1});
    Solid("wall", {3.5f, 2, 0}, {1, 4});  // left face at x = 3
    auto& body = Body({0, kStandingY, 0});
    body.SetMoveDirection(1);
    int firstWallFrame = -1;
    for (int frame = 0; frame < 100; ++frame) {
        engine.RunFrame();
        // Checked after every frame, so a box that enters the wall and is pushed out again would
        // fail too.
        ASSERT_LE(body.transform().position().x + 0.5f, 3.0f + kTolerance) << "frame " << frame;
        if (body.isColidingHorizontal && firstWallFrame < 0) firstWallFrame = frame;
    }
    ASSERT_GE(firstWallFrame, 0);
    EXPECT_GE(walls, 1);
    EXPECT_GT(body.transform().position().x + 0.5f, 3.0f - 0.01f - 0.06f);  // within one frame's walk and the skin
}

// Side probes that all miss (most often found without casting them) leave what casting them
// would: no hit kept from the wall before, no wall, the walk untouched.
TEST_F(BaseObjectControllerTest, SideProbesInOpenAirLeaveNoHitAndTheWalkAlone) {
    Solid("ground", {0, -0.5f, 0}, {40, 1});
    Solid("wall", {3.5f, 2, 0}, {1, 4});  // left face at x = 3
    auto& body = Body({0, kStandingY, 0});
    body.SetMoveDirection(1);
    for (int frame = 0; frame < 100 && !body.isColidingHorizontal; ++frame) {
        engine.RunFrame();
        // The frame that finds the wall has a hit and may shorten the walk, so the open-air checks
        // below must not see it.
        if (body.isColidingHorizontal) break;
        ASSERT_FALSE(body.raycastHit2DHorizontal) << "frame " << frame;
        ASSERT_EQ(body.vectorSpeed.x, 3.0f) << "frame " << frame;
    }
    ASSERT_TRUE(body.isColidingHorizontal);
    ASSERT_TRUE(body.raycastHit2DHorizontal);
    // The event may already have been raised more than once at the wall, so later frames are
    // compared with this count, not with a fixed number.
    const int wallsSeen = walls;
    body.SetMoveDirection(-1);
    for (int frame = 0; frame < 5; ++frame) {
        const float x = body.transform().position().x;
        engine.RunFrame();
        EXPECT_FALSE(body.isColidingHorizontal) << "frame " << frame;
        // The hit kept from the wall has to be wiped although nothing is struck now; a stale
        // collider or distance would make the body react to a wall it has left.
        EXPECT_EQ(body.raycastHit2DHorizontal.collider, nullptr) << "frame " << frame;
        EXPECT_EQ(body.raycastHit2DHorizontal.distance, 0.0f) << "frame " << frame;
        EXPECT_EQ(body.vectorSpeed.x, -3.0f) << "frame " << frame;
        EXPECT_NEAR(body.transform().position().x, x - 3.0f * 0.02f, 1e-5f) << "frame " << frame;
    }
    EXPECT_EQ(walls, wallsSeen);
}

TEST_F(BaseObjectControllerTest, ACeilingStopsTheRise) {
    Solid("ground", {0, -0.5f, 0}, {40, 1});
    Solid("ceiling", {0, 3.5f, 0}, {40, 1});  // underside at y = 3
    // The top of the standing box is at 2.01, which leaves 0.99 of room, far less than a jump at
    // speed 8 would rise.
    auto& body = Body({0, kStandingY, 0});
    RunUntilGrounded(body);
    body.StartJump();
    bool bumped = false;
    for (int frame = 0; frame < 30 && !bumped; ++frame) {
        engine.RunFrame();
        ASSERT_LE(body.transform().position().y + 1.0f, 3.0f + kTolerance);
        bumped = body.isColidingAbove;
    }
    ASSERT_TRUE(bumped);
    // The bump takes away the rising speed at once, so the body starts falling instead of sticking
    // to the ceiling until gravity has used the speed up. It stops one skin below the underside,
    // at 3 - 0.01.
    EXPECT_EQ(body.vectorSpeed.y, 0.0f);
    EXPECT_NEAR(body.transform().position().y + 1.0f, 2.99f, kTolerance);
    RunUntilGrounded(body);
    EXPECT_EQ(landings, 2);
}

TEST_F(BaseObjectControllerTest, RecordsSavePositionsOnlyOnSaveGround) {
    struct Case {
        const char* name;
        bool usingSavePoint;
        const char* tag;
        LayerMask saveLayers;
        bool saves;
    };
    const Case cases[] = {
        {"ground in the mask", true, "Untagged", LayerMask::Of(kGround), true},
        {"ground outside the mask", true, "Untagged", LayerMask::None(), false},
        {"moving platform", true, "MovingPlatform", LayerMask::Of(kGround), false},
        {"not recording", false, "Untagged", LayerMask::Of(kGround), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& ground = Solid("ground", {0, -0.5f, 0}, {40, 1}, c.tag);
        // The platform is on a layer inside the save mask, so the refusal in that case comes from
        // its being a platform, not from the mask.
        if (ground.CompareTag("MovingPlatform")) ground.AddComponent<game::ObjectMoveOnPath>();
        // Standing at x = 2 keeps a recorded position apart from the untouched zero vector.
        auto& body = Body({2, kStandingY, 0}, [&](BaseObjectController& b) {
            b.usingSavePoint = c.usingSavePoint;
            b.layerSavePosition = c.saveLayers;
        });
        RunUntilGrounded(body);
        engine.RunFrames(3);
        if (c.saves) {
            EXPECT_NEAR(body.savePosition.x, 2.0f, kTolerance);
            // The position is saved half a unit above where the body stands: 1.01 + 0.5 = 1.51.
            EXPECT_NEAR(body.savePosition.y, kStandingY + 0.5f, 1e-3f);
        } else {
            EXPECT_EQ(body.savePosition, Vector3{});
        }
        body.gameObject().Destroy();
        ground.Destroy();
        engine.RunFrame();
    }
}

TEST_F(BaseObjectControllerTest, SpawnsTheJumpEffectAtTheBoxBottom) {
    std::vector<Vector3> spawns;
    engine.templates().Register("Effects/JumpDust",
                                [&spawns](GameObject& root) { root.AddComponent<SpawnRecorder>(spawns); });
    Solid("ground", {0, -0.5f, 0}, {40, 1});
    auto& body = Body({1, kStandingY, 0}, [](BaseObjectController& b) { b.effectJump = "Effects/JumpDust"; });
    RunUntilGrounded(body);
    body.StartJump();
    // Emptied by hand, so the next StartJump is refused whatever numberJump is. ForceJump needs no
    // jump left, which brings the total to two effects, not three.
    body.numberJumpLeft = 0;
    body.StartJump();  // refused: no effect either
    body.ForceJump(1, true);
    ASSERT_EQ(spawns.size(), 2u);
    for (const Vector3& at : spawns) {
        EXPECT_NEAR(at.x, 1.0f, kTolerance);
        EXPECT_NEAR(at.y, kStandingY - 1.0f, 1e-3f);
    }
}

TEST_F(BaseObjectControllerTest, FeedsTheAnimatorEachFrame) {
    Solid("ground", {0, -0.5f, 0}, {40, 1});
    engine::Animator* animator = nullptr;
    // The animator is added and assigned before the body wakes; the outer pointer lets the test
    // read what the body writes.
    auto& body = Body({0, 2, 0}, [&](BaseObjectController& b) {
        animator = &b.gameObject().AddComponent<engine::Animator>();
        b.animator = animator;
    });
    // Preset to the opposite of the expected value, so a false after one frame proves that the
    // body wrote it.
    animator->SetBool("IsGround", true);
    body.SetMoveDirection(-1);
    engine.RunFrame();
    EXPECT_FALSE(animator->GetBool("IsGround"));
    // The body walks left at -3, so the animator receives the size of the speed without its sign.
    EXPECT_FLOAT_EQ(animator->GetFloat("SpeedX"), 3.0f);
    EXPECT_LT(animator->GetFloat("SpeedY"), 0.0f);
    RunUntilGrounded(body);
    EXPECT_TRUE(animator->GetBool("IsGround"));
    EXPECT_EQ(animator->GetFloat("SpeedY"), 0.0f);
}

TEST_F(BaseObjectControllerTest, IgnorePhysicsLetsTheBodyFallThrough) {
    Solid("ground", {0, -0.5f, 0}, {40, 1});
    auto& body = Body({0, kStandingY, 0});
    RunUntilGrounded(body);
    body.IgnorePhysics();
    EXPECT_FALSE(body.isColidingBottom);
    engine.RunFrames(30);
    // The centre started 1.01 above the ground's top; below zero it has sunk through, and the
    // landing count shows that no event was raised on the way.
    EXPECT_LT(body.transform().position().y, 0.0f);
    EXPECT_FALSE(body.isColidingBottom);
    EXPECT_EQ(landings, 1);
    body.EnablePhysics();
    EXPECT_TRUE(body.isUsingPhysics);
}

TEST_F(BaseObjectControllerTest, TimeScaleZeroMovesNothingButStillProbes) {
    Solid("ground", {0, -0.5f, 0}, {40, 1});
    // The wall's near face is at 1.005 - 0.5 = 0.505. The box ends at 0.5 and its side probe
    // reaches 0.51, so the wall is found without any movement.
    Solid("wall", {1.005f, 5, 0}, {1, 10});  // 0.005 right of the walker's box
    auto& walker = Body({0, kStandingY, 0});
    walker.SetMoveDirection(1);
    auto& faller = Body({-10, 20, 0});
    faller.vectorSpeed.y = -5;
    // Stopped before the first frame, so both contacts are found entirely while paused.
    engine.time().SetTimeScale(0);
    const Vector3 walkerAt = walker.transform().position();
    const Vector3 fallerAt = faller.transform().position();
    engine.RunFrames(10);
    EXPECT_EQ(walker.transform().position(), walkerAt);
    EXPECT_EQ(faller.transform().position(), fallerAt);
    EXPECT_TRUE(walker.isColidingBottom);
    EXPECT_TRUE(walker.isColidingHorizontal);
    // The wall event is raised in each of the ten frames of contact, while the landing event comes
    // once. A listener on the wall event must therefore cope with being called repeatedly, even
    // during a pause.
    EXPECT_EQ(walls, 10);
    EXPECT_EQ(landings, 1);
    // Gravity is multiplied by the frame's game time, which is zero here, so the falling speed is
    // kept for when play goes on.
    EXPECT_EQ(faller.vectorSpeed.y, -5.0f);
}

}  // namespace
