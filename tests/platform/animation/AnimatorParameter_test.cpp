// Parameter handles: made once from a name, they reach the very values the name reaches.
#include "platform/animation/AnimatorParameter.h"

#include <gtest/gtest.h>
#include <memory>

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace engine {
namespace {

// Sets and reads parameters on an animator by name and by handle and expects both ways to meet in
// one value. A handle is made from a name, and the values are held by the animator. The fixture's
// animator has no controller and no frame is run, so nothing but the calls in a test changes a
// value. Conditions are asked directly whether they hold, once with only the parameter's name and
// once with its handle as well.
struct AnimatorParameterTest : testing::Test {
    Engine engine{std::make_unique<VirtualClock>(0.02)};
    Animator& animator = engine.CreateObject("body").AddComponent<Animator>();
};

TEST(AnimatorParameter, OneNameGivesOneHandleThatKeepsTheName) {
    const AnimatorParameter speed = AnimatorParameter::Of("HandleTestSpeed");
    EXPECT_TRUE(speed.valid());
    EXPECT_EQ(AnimatorParameter::Of("HandleTestSpeed"), speed);
    // A name that merely begins with the other one must still get a handle of its own.
    EXPECT_NE(AnimatorParameter::Of("HandleTestSpeed2"), speed);
    EXPECT_EQ(speed.name(), "HandleTestSpeed");
    EXPECT_FALSE(AnimatorParameter{}.valid());
    EXPECT_EQ(AnimatorParameter{}.name(), "");
}

TEST_F(AnimatorParameterTest, NameAndHandleReachTheSameValueEitherWay) {
    const AnimatorParameter ground = AnimatorParameter::Of("IsGround");
    const AnimatorParameter speed = AnimatorParameter::Of("SpeedX");
    const AnimatorParameter medium = AnimatorParameter::Of("Medium");
    const AnimatorParameter hit = AnimatorParameter::Of("Hit");

    // Each kind is written one way here and read the other way below; the second half swaps the
    // two.
    animator.SetBool("IsGround", true);
    animator.SetFloat(speed, 2.5f);
    animator.SetInteger("Medium", 3);
    // One set by handle and one by name must add up to a count of 2, which two separate entries
    // would not give.
    animator.SetTrigger(hit);
    animator.SetTrigger("Hit");
    EXPECT_TRUE(animator.GetBool(ground));
    EXPECT_FLOAT_EQ(animator.GetFloat("SpeedX"), 2.5f);
    EXPECT_EQ(animator.GetInteger(medium), 3);
    EXPECT_TRUE(animator.IsTriggerSet("Hit"));
    EXPECT_EQ(animator.TriggerCount(hit), 2);
    EXPECT_EQ(animator.TriggerCount("Hit"), 2);

    animator.SetBool(ground, false);
    animator.SetFloat("SpeedX", -1.0f);
    animator.SetInteger(medium, 7);
    animator.ResetTrigger(hit);
    EXPECT_FALSE(animator.GetBool("IsGround"));
    EXPECT_FLOAT_EQ(animator.GetFloat(speed), -1.0f);
    EXPECT_EQ(animator.GetInteger("Medium"), 7);
    EXPECT_FALSE(animator.IsTriggerSet(hit));
}

TEST_F(AnimatorParameterTest, EachKindKeepsItsOwnValueOfOneName) {
    // The kinds do not share storage: the float 4 neither replaces the bool nor shows up as an int
    // or a trigger.
    const AnimatorParameter both = AnimatorParameter::Of("Both");
    animator.SetBool(both, true);
    animator.SetFloat(both, 4.0f);
    EXPECT_TRUE(animator.GetBool("Both"));
    EXPECT_FLOAT_EQ(animator.GetFloat("Both"), 4.0f);
    EXPECT_EQ(animator.GetInteger(both), 0) << "never set as an int";
    EXPECT_FALSE(animator.IsTriggerSet(both));
}

TEST_F(AnimatorParameterTest, UnsetAndEmptyHandlesGiveDefaultsAndEmptyOnesSetNothing) {
    // This handle is valid; only its value is missing, so reads fall back to false and 0 as they
    // would for an unknown name.
    const AnimatorParameter unset = AnimatorParameter::Of("NeverSet");
    EXPECT_FALSE(animator.GetBool(unset));
    EXPECT_EQ(animator.GetFloat(unset), 0.0f);
    EXPECT_EQ(animator.GetInteger(unset), 0);
    EXPECT_EQ(animator.TriggerCount(unset), 0);

    // A default-made handle stands for no parameter, so the setters below must leave no trace, not
    // even under the empty name that it reports as its own.
    const AnimatorParameter none;
    animator.SetBool(none, true);
    animator.SetFloat(none, 1.0f);
    animator.SetTrigger(none);
    EXPECT_FALSE(animator.GetBool(none));
    EXPECT_EQ(animator.GetFloat(none), 0.0f);
    EXPECT_EQ(animator.TriggerCount(none), 0);
    EXPECT_FALSE(animator.GetBool("")) << "an empty handle is not the parameter named \"\"";
}

TEST_F(AnimatorParameterTest, ConditionsHoldAlikeWithAndWithoutTheirHandle) {
    animator.SetFloat("SpeedX", 0.5f);
    animator.SetBool("Die", true);
    struct Case {
        ConditionMode mode;
        const char* parameter;
        float threshold;
        bool holds;
    };
    // SpeedX is 0.5, so it is greater than 0.4 and not at most 0.4. The unset parameter reads as
    // false for a bool and as 0 for a float, which makes "less than 0.1" hold.
    const Case cases[] = {{ConditionMode::Greater, "SpeedX", 0.4f, true}, {ConditionMode::AtMost, "SpeedX", 0.4f, false},
                          {ConditionMode::IsTrue, "Die", 0.0f, true},     {ConditionMode::IsFalse, "Die", 0.0f, false},
                          {ConditionMode::IsTrue, "Unset", 0.0f, false},  {ConditionMode::Less, "Unset", 0.1f, true}};
    for (const Case& c : cases) {
        // This one carries no handle and has to find its parameter by name; the copy differs from
        // it only in the handle.
        AnimatorCondition byName{c.mode, c.parameter, c.threshold, 0, {}};
        AnimatorCondition byHandle = byName;
        byHandle.handle = AnimatorParameter::Of(c.parameter);
        EXPECT_EQ(byName.Holds(animator), c.holds) << c.parameter;
        EXPECT_EQ(byHandle.Holds(animator), c.holds) << c.parameter;
    }
}

}  // namespace
}  // namespace engine
