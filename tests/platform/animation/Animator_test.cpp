// The animator with a controller: it picks states from its parameters, plays their clips on
// its object's tree, raises their events and follows its own clock.
#include "platform/animation/Animator.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimatorController.h"
#include "platform/animation/AnimatorControllerBuilder.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/render/SpriteRenderer.h"

namespace engine {
namespace {

// A clip that turns "Arm" from 0 to `degrees` over one second.
std::shared_ptr<const AnimationClip> Turn(const std::string& name, float degrees, bool loop = true) {
    // The angle grows evenly, so tests can work out what to expect as degrees times seconds: 90
    // degrees after 0.25 s is 22.5. A loop starts again from 0 after each second.
    auto clip = std::make_shared<AnimationClip>(name, 1.0f, loop);
    clip->RotationZ("Arm", {{0.0f, 0.0f}, {1.0f, degrees}});
    return clip;
}

// An object "body" with a child "Arm" (sprite renderer) and the animator under test.
struct AnimatorTest : testing::Test {
    // Each frame is 0.02 s, so 25 frames play half a second. The engine has to be the first member
    // because the others are references to things made through it.
    Engine engine{std::make_unique<VirtualClock>(0.02)};
    GameObject& body = engine.CreateObject("body");
    // Clip tracks find this object by its name, as a path below the animator's own object.
    GameObject& arm = engine.CreateObject("Arm", &body.transform());
    Animator& animator = body.AddComponent<Animator>();

    // Sprite and colour tracks need a renderer to write to. Only the arm gets one; the test of
    // unresolved paths relies on the body having none.
    AnimatorTest() { arm.AddComponent<SpriteRenderer>("arm"); }

    float ArmAngle() const { return arm.transform().localEulerAngles().z; }
};

TEST_F(AnimatorTest, WithoutAControllerItOnlyKeepsParameters) {
    animator.SetBool("IsGround", true);
    engine.RunFrames(5);
    EXPECT_TRUE(animator.GetBool("IsGround"));
    EXPECT_EQ(animator.currentStateName(), "");
    EXPECT_EQ(ArmAngle(), 0.0f);
}

TEST_F(AnimatorTest, PlaysTheDefaultStateOnItsTreeAndLoops) {
    AnimatorControllerBuilder builder;
    // No default state is set, so the first one added is where the animator starts.
    builder.AddState("Wave", Turn("Wave", 90.0f));
    animator.SetController(builder.Build("test"));
    // Advance moves this animator by the given seconds directly, without running an engine frame.
    animator.Advance(0.25f);
    EXPECT_EQ(animator.currentStateName(), "Wave");
    EXPECT_FLOAT_EQ(ArmAngle(), 22.5f);
    // 1.25 s in all wraps to 0.25 s of the clip, hence the same angle as before, while the
    // normalized time goes on counting passes.
    animator.Advance(1.0f);
    EXPECT_FLOAT_EQ(ArmAngle(), 22.5f) << "a loop wraps";
    EXPECT_NEAR(animator.normalizedTime(), 1.25, 1e-9);
}

TEST_F(AnimatorTest, TransitionsFollowBoolsFloatsIntsTriggersAndExitTimes) {
    AnimatorControllerBuilder builder;
    builder.AddState("Idle", Turn("Idle", 0.0f));
    builder.AddState("Walk", Turn("Walk", 10.0f));
    builder.AddState("Crouch", Turn("Crouch", 20.0f));
    builder.AddState("Swim", Turn("Swim", 30.0f));
    // Played once, so that it has an end at which the exit time can let it go.
    builder.AddState("Hit", Turn("Hit", 40.0f, false));
    builder.AddTransition("Idle", "Walk").WhenGreater("Speed", 0.5f);
    builder.AddTransition("Walk", "Idle").WhenLess("Speed", 0.5f);
    builder.AddTransition("Idle", "Crouch").WhenTrue("Down");
    builder.AddTransition("Crouch", "Idle").WhenFalse("Down");
    builder.AddTransition("Idle", "Swim").WhenInteger("Medium", ConditionMode::IntEquals, 2);
    builder.AddTransition("Swim", "Idle").WhenInteger("Medium", ConditionMode::IntNotEquals, 2);
    builder.AddAnyStateTransition("Hit").WhenTriggered("Hit");
    builder.AddTransition("Hit", "Idle").AtExitTime(1.0f);
    animator.SetController(builder.Build("test"));

    struct Step {
        const char* what;
        std::function<void()> change;
        const char* expected;
    };
    // The steps build on one another: each starts in the state, and with the parameters, that the
    // one before left. At exactly 0.5 neither "greater" nor "less" holds, so Walk stays. Medium
    // remains 2 after its step, which decides where the animator ends up after Hit.
    const Step steps[] = {
        {"starts in the first state", [] {}, "Idle"},
        {"a float above its threshold", [&] { animator.SetFloat("Speed", 0.6f); }, "Walk"},
        {"the float at the threshold is not below it", [&] { animator.SetFloat("Speed", 0.5f); }, "Walk"},
        {"the float below it", [&] { animator.SetFloat("Speed", 0.4f); }, "Idle"},
        {"a bool", [&] { animator.SetBool("Down", true); }, "Crouch"},
        {"the bool cleared", [&] { animator.SetBool("Down", false); }, "Idle"},
        {"an int", [&] { animator.SetInteger("Medium", 2); }, "Swim"},
        {"a trigger from any state", [&] { animator.SetTrigger("Hit"); }, "Hit"},
        {"before the exit time", [] {}, "Hit"},
    };
    for (const Step& step : steps) {
        step.change();
        animator.Advance(0.1f);
        EXPECT_EQ(animator.currentStateName(), step.expected) << step.what;
    }
    EXPECT_FALSE(animator.IsTriggerSet("Hit")) << "the transition consumed its trigger";
    // Taking the transition clears the trigger but leaves its count, which tells how often it was
    // set.
    EXPECT_EQ(animator.TriggerCount("Hit"), 1);

    animator.Advance(1.0f);  // plays "Hit" to its end
    // Transitions are decided before the time of an Advance is played, so Hit is left only by the
    // call after the one that reached its end. One call takes one transition: this one goes to
    // Idle, and the next goes on to Swim although its condition held all along.
    animator.Advance(0.1f);
    EXPECT_EQ(animator.currentStateName(), "Idle") << "after the exit time";
    animator.Advance(0.1f);
    EXPECT_EQ(animator.currentStateName(), "Swim") << "the int still holds";
}

TEST_F(AnimatorTest, AnyStateTransitionsReachEveryStateButDoNotRestartTheirOwn) {
    AnimatorControllerBuilder builder;
    builder.AddState("Idle", Turn("Idle", 0.0f));
    builder.AddState("Run", Turn("Run", 10.0f));
    builder.AddState("Die", Turn("Die", 90.0f));
    builder.AddTransition("Idle", "Run").WhenTrue("Go");
    builder.AddAnyStateTransition("Die").WhenTrue("Die");
    builder.AddTransition("Die", "Idle").WhenFalse("Die");
    animator.SetController(builder.Build("test"));
    // The second round begins in Die, left over from the first. Two calls are therefore needed to
    // get into place: one from Die to Idle and one from Idle to Run.
    for (const char* from : {"Idle", "Run"}) {
        animator.SetBool("Die", false);
        animator.SetBool("Go", std::string(from) == "Run");
        animator.Advance(0.1f);
        animator.Advance(0.1f);
        ASSERT_EQ(animator.currentStateName(), from);
        animator.SetBool("Die", true);
        animator.SetBool("Go", false);
        animator.Advance(0.1f);
        EXPECT_EQ(animator.currentStateName(), "Die") << "from " << from;
        // A transition that restarted its own state would put the time back and leave 0.1 here
        // instead of 0.2.
        animator.Advance(0.1f);
        EXPECT_NEAR(animator.stateTime(), 0.2, 1e-6) << "it plays on while its condition holds";
    }
}

TEST_F(AnimatorTest, TriggersNotUsedByTheTransitionStaySet) {
    AnimatorControllerBuilder builder;
    // A state may have no clip at all; transitions work on it as on any other.
    builder.AddState("Idle", nullptr);
    builder.AddState("Jump", nullptr);
    builder.AddTransition("Idle", "Jump").WhenTriggered("Jump");
    animator.SetController(builder.Build("test"));
    // Set first and used by no transition, so it shows that only the trigger of the transition
    // taken is cleared.
    animator.SetTrigger("Land");
    animator.SetTrigger("Jump");
    animator.Advance(0.1f);
    EXPECT_EQ(animator.currentStateName(), "Jump");
    EXPECT_FALSE(animator.IsTriggerSet("Jump"));
    EXPECT_TRUE(animator.IsTriggerSet("Land"));
}

TEST_F(AnimatorTest, EventsReachTheirHandlersOncePerPass) {
    auto clip = std::make_shared<AnimationClip>("Active", 0.5f, true);
    // The event falls at 0.3 and 0.8 s of play, and at 1.3 and 1.8 s during the long step. The
    // last half second passes it again at 2.3 s, when no handler is left.
    clip->Event(0.3f, "PumpUp");
    AnimatorControllerBuilder builder;
    builder.AddState("Active", clip);
    animator.SetController(builder.Build("spring"));
    int pumps = 0;
    animator.SetEventHandler("PumpUp", [&] { ++pumps; });
    for (int i = 0; i < 10; ++i) animator.Advance(0.1f);  // 1 s: two passes
    EXPECT_EQ(pumps, 2);
    animator.Advance(1.0f);  // one long step over two more
    EXPECT_EQ(pumps, 4);
    animator.SetEventHandler("PumpUp", nullptr);
    animator.Advance(0.5f);
    EXPECT_EQ(pumps, 4) << "an event without a handler is dropped";
}

TEST_F(AnimatorTest, StateSpeedFollowsItsParameterAndTheAnimatorSpeed) {
    AnimatorControllerBuilder builder;
    // The rate is the product of the state's speed, the parameter times its factor, and the
    // animator's speed. For SpeedX 1 that is 2 * 0.5 * 1 = 1, so 0.2 s turns the arm by 20
    // degrees; SpeedX 3 gives 60, and half the animator speed gives 10. A negative SpeedX leaves
    // the arm at 0 instead of turning it backwards.
    builder.AddState("Run", Turn("Run", 100.0f, false)).Speed(2.0f).SpeedParameter("SpeedX", 0.5f);
    animator.SetController(builder.Build("test"));
    struct Case {
        float speedX;
        float animatorSpeed;
        float expectedAngle;  // after 0.2 s
    };
    const Case cases[] = {{1.0f, 1.0f, 20.0f}, {3.0f, 1.0f, 60.0f}, {1.0f, 0.5f, 10.0f}, {-1.0f, 1.0f, 0.0f}};
    for (const Case& c : cases) {
        // Setting a controller starts its default state from the beginning; otherwise each case
        // would add to the angle of the one before.
        animator.SetController(builder.Build("test"));
        animator.SetFloat("SpeedX", c.speedX);
        animator.speed = c.animatorSpeed;
        animator.Advance(0.2f);
        EXPECT_NEAR(ArmAngle(), c.expectedAngle, 1e-4f) << "SpeedX " << c.speedX << ", speed " << c.animatorSpeed;
    }
}

TEST_F(AnimatorTest, UnscaledTimeKeepsPlayingWhileTheWorldIsFrozen) {
    AnimatorControllerBuilder builder;
    builder.AddState("Grow", Turn("Grow", 90.0f));
    const auto controller = builder.Build("test");
    GameObject& other = engine.CreateObject("other");
    // A second "Arm" under another object: each animator resolves the same path within its own
    // tree, so a shared controller moves two different arms.
    GameObject& otherArm = engine.CreateObject("Arm", &other.transform());
    auto& scaled = other.AddComponent<Animator>();
    scaled.SetController(controller);
    animator.SetController(controller);
    animator.useUnscaledTime = true;
    engine.time().SetTimeScale(0.0f);
    // Ten frames of 0.02 s at 90 degrees a second give 18 degrees, but only for the animator on
    // unscaled time.
    engine.RunFrames(10);  // 0.2 s of real time
    EXPECT_NEAR(ArmAngle(), 18.0f, 1e-3f);
    EXPECT_EQ(otherArm.transform().localEulerAngles().z, 0.0f);
    engine.time().SetTimeScale(1.0f);
    // The other animator now also reaches 18 and not 36: the time spent frozen is not made up
    // later.
    engine.RunFrames(10);
    EXPECT_NEAR(otherArm.transform().localEulerAngles().z, 18.0f, 1e-3f);
}

TEST_F(AnimatorTest, OneControllerServesManyAnimatorsEachWithItsOwnState) {
    AnimatorControllerBuilder builder;
    builder.AddState("Idle", Turn("Idle", 0.0f));
    builder.AddState("Run", Turn("Run", 90.0f));
    builder.AddTransition("Idle", "Run").WhenTrue("Go");
    // The controller holds only the description. The current state, its time and the parameters
    // belong to each animator, so setting "Go" on one leaves the other in Idle.
    const auto controller = builder.Build("test");
    GameObject& other = engine.CreateObject("other");
    GameObject& otherArm = engine.CreateObject("Arm", &other.transform());
    auto& second = other.AddComponent<Animator>();
    animator.SetController(controller);
    second.SetController(controller);
    animator.SetBool("Go", true);
    // 25 steps of 0.02 s at 90 degrees a second give 45 degrees. This needs the switching step to
    // play its own time in the new state; were that time lost, the angle would be 43.2.
    engine.RunFrames(25);  // switches in the first step, then plays 0.5 s
    EXPECT_EQ(animator.currentStateName(), "Run");
    EXPECT_EQ(second.currentStateName(), "Idle");
    EXPECT_NEAR(ArmAngle(), 45.0f, 1e-3f);
    EXPECT_EQ(otherArm.transform().localEulerAngles().z, 0.0f);
}

TEST_F(AnimatorTest, PathsThatDoNotResolveAreSkippedAndLoggedOnce) {
    auto clip = std::make_shared<AnimationClip>("Wave", 1.0f, true);
    // Four tracks, of which only the last can be bound. The first two name objects that do not
    // exist, and the empty path means the animator's own object, which has no sprite renderer.
    clip->RotationZ("Ghost", {{0.0f, 0.0f}, {1.0f, 90.0f}})
        .RotationZ("Arm/Hand", {{0.0f, 0.0f}, {1.0f, 90.0f}})
        .SpriteColor("", {{0.0f, Color::Black()}})
        .RotationZ("Arm", {{0.0f, 0.0f}, {1.0f, 90.0f}});
    AnimatorControllerBuilder builder;
    builder.AddState("Wave", clip);
    // Opened before the controller is set, so that messages from binding its tracks are caught
    // whenever they come.
    ScopedLogCapture log;
    animator.SetController(builder.Build("test"));
    engine.RunFrames(25);
    EXPECT_NEAR(ArmAngle(), 45.0f, 1e-3f) << "the tracks that resolve still play";
    const std::string text = log.Text();
    const std::string missing = "animator on 'body': 'Ghost' is not in its tree";
    // Both searches also agree when the text is absent altogether, so the check after this one is
    // needed to show that it was logged at all.
    EXPECT_EQ(text.find(missing), text.rfind(missing)) << "logged once, not every frame";
    EXPECT_TRUE(log.Contains(missing)) << text;
    EXPECT_TRUE(log.Contains("'Arm/Hand' is not in its tree"));
    EXPECT_TRUE(log.Contains("animator on 'body': '' has no sprite renderer"));

    arm.Destroy();
    engine.RunFrames(3);  // a part destroyed under a playing clip is let go
}

TEST_F(AnimatorTest, RelativeTracksMoveAboutTheGamesValueAndOtherStatesPutItBack) {
    auto swing = std::make_shared<AnimationClip>("Swing", 1.0f, true);
    // The last flag makes the track relative: its keys are added to the position the game gave the
    // arm instead of replacing it.
    swing->Position("Arm", {{0.0f, {0.0f, 0.0f, 0.0f}}, {1.0f, {0.0f, 1.0f, 0.0f}}}, {Interpolation::Linear, true});
    auto tint = std::make_shared<AnimationClip>("Tint", 1.0f, true);
    tint->SpriteColor("Arm", {{0.0f, Color::White().WithAlpha(0.5f)}}, {Interpolation::Step, true});
    AnimatorControllerBuilder builder;
    builder.AddState("Rest", nullptr);
    builder.AddState("Swing", swing);
    builder.AddState("Tint", tint);
    builder.AddAnyStateTransition("Swing").WhenTrue("Swing");
    builder.AddAnyStateTransition("Tint").WhenTrue("Tint");
    // Both conditions must hold, so the animator rests only when neither of the other two states
    // is wanted.
    builder.AddAnyStateTransition("Rest").WhenFalse("Swing").WhenFalse("Tint");
    animator.SetController(builder.Build("test"));
    auto* sprite = arm.GetComponent<SpriteRenderer>();
    sprite->color = Color::Hex(0xFF0000);
    arm.transform().SetLocalPosition({2.0f, 3.0f, 0.0f});

    animator.SetBool("Swing", true);
    // Half a second in, the swing adds 0.5 to the game's 3.
    animator.Advance(0.5f);
    EXPECT_NEAR(arm.transform().localPosition().y, 3.5f, 1e-5f);
    // The animator has to notice that this is not the value it wrote last and take it as the new
    // base. At 0.75 s the swing adds 0.75 to the new height of 0, and x stays at 5.
    arm.transform().SetLocalPosition({5.0f, 0.0f, 0.0f});  // the game moves the part meanwhile
    animator.Advance(0.25f);
    EXPECT_NEAR(arm.transform().localPosition().x, 5.0f, 1e-5f);
    EXPECT_NEAR(arm.transform().localPosition().y, 0.75f, 1e-5f) << "the swing follows the new place";

    animator.SetBool("Swing", false);
    animator.SetBool("Tint", true);
    // Tint has no position track, so the swing's offset comes off again. The arm returns to the
    // latest place the game chose, not to the (2, 3, 0) it had when the swing began.
    animator.Advance(0.1f);
    EXPECT_EQ(arm.transform().localPosition(), (Vector3{5.0f, 0.0f, 0.0f})) << "put back where the game had it";
    // A relative colour is multiplied in: red times white at half alpha stays red and takes the
    // alpha of 0.5.
    EXPECT_EQ(sprite->color, (Color{1.0f, 0.0f, 0.0f, 0.5f})) << "a relative colour tints the game's colour";

    animator.SetBool("Tint", false);
    animator.Advance(0.1f);
    EXPECT_EQ(sprite->color, Color::Hex(0xFF0000));
}

TEST_F(AnimatorTest, RebindingKeepsTheGamesValuesAndANewControllerPutsBackWhatTheOldOneAnimated) {
    auto raise = std::make_shared<AnimationClip>("Raise", 1.0f, true);
    // A single key holds for the whole clip, so the raise is a constant 45 degrees on top of the
    // game's angle.
    raise->RotationZ("Arm", {{0.0f, 45.0f}}, {Interpolation::Step, true});
    AnimatorControllerBuilder first;
    first.AddState("Raise", raise);
    auto fade = std::make_shared<AnimationClip>("Fade", 1.0f, true);
    // No options are given, so this colour is absolute and replaces the game's colour.
    fade->SpriteColor("Arm", {{0.0f, Color::Clear()}});
    AnimatorControllerBuilder second;
    second.AddState("Fade", fade);

    arm.transform().SetLocalEulerAngles({0, 0, 10});
    animator.SetController(first.Build("first"));
    animator.Advance(0.1f);
    EXPECT_FLOAT_EQ(ArmAngle(), 55.0f);
    // Binding again while the arm is animated must not take 55 as the game's own angle, or the
    // next step would show 100.
    animator.Rebind();
    animator.Advance(0.1f);
    EXPECT_FLOAT_EQ(ArmAngle(), 55.0f) << "still 45 above the game's 10, not above the animated 55";

    // The new controller has no rotation track, so nothing would ever correct the angle if the old
    // controller's 45 degrees were not taken off now.
    animator.SetController(second.Build("second"));
    animator.Advance(0.1f);
    EXPECT_FLOAT_EQ(ArmAngle(), 10.0f);
    EXPECT_EQ(arm.GetComponent<SpriteRenderer>()->color, Color::Clear());
}

TEST_F(AnimatorTest, SpriteAndActiveTracksStepAndOtherStatesPutBackTheGamesValues) {
    auto blink = std::make_shared<AnimationClip>("Blink", 1.0f, true);
    // The active track switches off the arm itself. The animator sits on the body, so it keeps
    // running and can switch the arm on again.
    blink->Sprite("Arm", {{0.0f, "arm_open_and_long_enough_to_be_on_the_heap"}, {0.5f, "arm_shut"}})
        .Active("Arm", {{0.0f, true}, {0.5f, false}});
    AnimatorControllerBuilder builder;
    builder.AddState("Rest", nullptr);
    builder.AddState("Blink", blink);
    builder.AddAnyStateTransition("Blink").WhenTrue("Blink");
    builder.AddAnyStateTransition("Rest").WhenFalse("Blink");
    animator.SetController(builder.Build("test"));
    auto* sprite = arm.GetComponent<SpriteRenderer>();

    animator.SetBool("Blink", true);
    animator.Advance(0.25f);
    EXPECT_EQ(sprite->sprite(), "arm_open_and_long_enough_to_be_on_the_heap");
    EXPECT_TRUE(arm.activeSelf());
    // At 0.75 s both tracks have passed their second key.
    animator.Advance(0.5f);
    EXPECT_EQ(sprite->sprite(), "arm_shut");
    EXPECT_FALSE(arm.activeSelf());
    animator.Advance(0.5f);  // wrapped to 0.25
    EXPECT_EQ(sprite->sprite(), "arm_open_and_long_enough_to_be_on_the_heap");

    // This differs from what the clip wrote last, which marks it as the game's value: leaving the
    // state must keep it and not bring back the sprite from before the blink.
    sprite->SetSprite("arm_painted");  // the game's own change while the clip plays
    animator.SetBool("Blink", false);
    animator.Advance(0.1f);
    EXPECT_EQ(sprite->sprite(), "arm_painted") << "the game's latest sprite is its own value";
    EXPECT_TRUE(arm.activeSelf()) << "back as the game had it";
}

TEST_F(AnimatorTest, WhatTheGameDoesWhileAStateWithoutKeysRestsIsItsOwnValueLater) {
    auto lift = std::make_shared<AnimationClip>("Lift", 1.0f, true);
    // A constant lift of 1 above wherever the game has put the arm.
    lift->Position("Arm", {{0.0f, {0.0f, 1.0f, 0.0f}}}, {Interpolation::Step, true});
    AnimatorControllerBuilder builder;
    builder.AddState("Rest", nullptr);
    builder.AddState("Lift", lift);
    builder.AddAnyStateTransition("Lift").WhenTrue("Lift");
    builder.AddAnyStateTransition("Rest").WhenFalse("Lift");
    animator.SetController(builder.Build("test"));
    Transform& place = arm.transform();
    // One call is one step of the animator, and the number of steps matters: some cases rest twice
    // so that a step passes in which nothing is animated.
    auto liftFor = [&](bool on) {
        animator.SetBool("Lift", on);
        animator.Advance(0.1f);
    };
    struct Step {
        const char* what;
        std::function<void()> act;
        float expectedY;
    };
    // The cases share one arm and run in order. The height goes from 0 to the game's 2, is lifted
    // to 3 and put back to 2. A move to 7 during the lift stays, since it is no longer the value
    // the animator wrote. The last case lifts from -1 to 0.
    const Step steps[] = {
        {"resting", [&] { liftFor(false); liftFor(false); }, 0.0f},
        {"moved while resting", [&] { place.SetLocalPosition({0, 2, 0}); liftFor(false); liftFor(false); }, 2.0f},
        {"lifted from there", [&] { liftFor(true); }, 3.0f},
        {"put back", [&] { liftFor(false); }, 2.0f},
        {"moved and moved back while resting",
         [&] {
             liftFor(false);
             // The height visits 5 and then returns to the 2 at which it was last put back, so the
             // next lift has to start from 2 and not from the value in between.
             place.SetLocalPosition({0, 5, 0});
             liftFor(false);
             place.SetLocalPosition({0, 2, 0});
             liftFor(false);
         },
         2.0f},
        {"lifted again", [&] { liftFor(true); }, 3.0f},
        {"moved while lifted, then put back", [&] { place.SetLocalPosition({0, 7, 0}); liftFor(false); }, 7.0f},
        {"moved after resting, then lifted", [&] { liftFor(false); place.SetLocalPosition({0, -1, 0}); liftFor(true); }, 0.0f},
    };
    for (const Step& step : steps) {
        step.act();
        EXPECT_FLOAT_EQ(place.localPosition().y, step.expectedY) << step.what;
    }
}

TEST_F(AnimatorTest, PlayJumpsToAStateAndSwitchingOffGoesBackToTheDefault) {
    AnimatorControllerBuilder builder;
    // Added first, so it is the default to which the animator returns after being switched off.
    builder.AddState("Hidden", nullptr);
    builder.AddState("Show", Turn("Show", 90.0f, false));
    animator.SetController(builder.Build("reveal"));
    // Goes to the state without any transition, even before the first step. Half a second of 90
    // degrees then gives 45.
    animator.Play("Show");
    animator.Advance(0.5f);
    EXPECT_EQ(animator.currentStateName(), "Show");
    EXPECT_NEAR(ArmAngle(), 45.0f, 1e-4f);

    ScopedLogCapture log;
    // Misspelt on purpose: an unknown name is logged and the current state plays on.
    animator.Play("Shwo");
    EXPECT_TRUE(log.Contains("no state 'Shwo' to play in 'reveal'"));
    EXPECT_EQ(animator.currentStateName(), "Show");

    body.SetActive(false);
    body.SetActive(true);
    // The restart shows after a frame: the default state is current again and the arm is back at
    // the game's angle of 0.
    engine.RunFrame();
    EXPECT_EQ(animator.currentStateName(), "Hidden");
    EXPECT_EQ(ArmAngle(), 0.0f) << "the default state animates nothing, so the arm is as the game left it";
}

TEST(AnimatorControllerBuilder, LeavesOutWhatDoesNotResolve) {
    // Stands before the first call on the builder, so it covers messages from adding as well as
    // from Build.
    ScopedLogCapture log;
    AnimatorControllerBuilder builder;
    builder.AddState("Idle", nullptr);
    builder.AddState("Idle", nullptr);
    builder.AddState("Run", nullptr);
    // The first two transitions each name an unknown state, once as target and once as source, and
    // the third could be taken at any moment, having no condition or exit time. Only the one from
    // Run to Idle is left.
    builder.AddTransition("Idle", "Fly").WhenTrue("Up");
    builder.AddTransition("Swim", "Idle").WhenTrue("Dry");
    builder.AddTransition("Idle", "Run");
    builder.AddTransition("Run", "Idle").WhenFalse("Go");
    builder.SetDefaultState("Sleep");
    const auto controller = builder.Build("hero");
    EXPECT_EQ(controller->states().size(), 2u);
    EXPECT_EQ(controller->transitions().size(), 1u);
    // The unknown default falls back to index 0, the first state added.
    EXPECT_EQ(controller->defaultState(), 0);
    EXPECT_TRUE(log.Contains("a second state 'Idle'"));
    EXPECT_TRUE(log.Contains("no state 'Fly'"));
    EXPECT_TRUE(log.Contains("no state 'Swim'"));
    EXPECT_TRUE(log.Contains("from 'Idle' to 'Run' has neither a condition nor an exit time"));
    EXPECT_TRUE(log.Contains("no default state 'Sleep'; 'Idle' is used"));
}

}  // namespace
}  // namespace engine
