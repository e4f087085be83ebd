#include "game/player/HeroAnimations.h"

#include <string>
#include <vector>

#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimatorController.h"
#include "platform/animation/AnimatorControllerBuilder.h"

namespace game {
namespace {

using engine::AnimationClip;
using engine::Interpolation;
using engine::Keyframe;
using engine::TrackStyle;
using engine::Vector3;
using Angles = std::vector<Keyframe<float>>;

constexpr const char* kHead = "Head";
constexpr const char* kTorso = "Torso";
constexpr const char* kHandL = "HandL";  // the near arm, in front of the body
constexpr const char* kHandR = "HandR";  // the far arm, behind it
constexpr const char* kLegL = "LegL";
constexpr const char* kLegR = "LegR";

// Every track moves a part about where the template put it, easing through each key.
constexpr TrackStyle kAboutPlace{Interpolation::Smooth, true};

// Out to centre + amplitude, over to centre - amplitude at half the cycle, and back.
Angles Swing(float centre, float amplitude, float cycle) {
    return {{0.0f, centre + amplitude}, {cycle * 0.5f, centre - amplitude}, {cycle, centre + amplitude}};
}

// From a part of the way there to the pose, then held: a quick, readable move into a pose.
Angles Reach(float target, float seconds) { return {{0.0f, target * 0.4f}, {seconds, target}}; }

Angles Hold(float angle) { return {{0.0f, angle}}; }

// Up by `height` twice per cycle: at each passing step of a stride, between the contacts.
std::vector<Keyframe<Vector3>> StepBob(float height, float cycle) {
    return {{0.0f, {}},
            {cycle * 0.25f, {0.0f, height, 0.0f}},
            {cycle * 0.5f, {}},
            {cycle * 0.75f, {0.0f, height, 0.0f}},
            {cycle, {}}};
}

std::vector<Keyframe<Vector3>> Shifted(std::vector<Keyframe<Vector3>> keys, Vector3 by) {
    for (auto& key : keys) key.value += by;
    return keys;
}

// Up by `height` once per cycle, from and back to rest.
std::vector<Keyframe<Vector3>> Breath(float height, float cycle) {
    return {{0.0f, {}}, {cycle * 0.5f, {0.0f, height, 0.0f}}, {cycle, {}}};
}

std::shared_ptr<const AnimationClip> Idle(const HeroAnimationTuning& t) {
    auto clip = std::make_shared<AnimationClip>(HeroAnimations::kIdle, t.idleCycle, true);
    const float breath = t.idleBreath * t.unitScale;
    clip->Position(kTorso, Breath(breath, t.idleCycle), kAboutPlace)
        .Position(kHandL, Breath(breath, t.idleCycle), kAboutPlace)
        .Position(kHandR, Breath(breath, t.idleCycle), kAboutPlace)
        .Position(kHead, Breath(t.idleHeadBob * t.unitScale, t.idleCycle), kAboutPlace)
        // The arms open a little on the breath in.
        .RotationZ(kHandL, {{0.0f, 0.0f}, {t.idleCycle * 0.5f, -t.idleArmSway}, {t.idleCycle, 0.0f}}, kAboutPlace)
        .RotationZ(kHandR, {{0.0f, 0.0f}, {t.idleCycle * 0.5f, t.idleArmSway}, {t.idleCycle, 0.0f}}, kAboutPlace);
    return clip;
}

std::shared_ptr<const AnimationClip> Run(const HeroAnimationTuning& t) {
    const float cycle = t.runCycle;
    auto clip = std::make_shared<AnimationClip>(HeroAnimations::kRun, cycle, true);
    const auto bob = StepBob(t.runBob * t.unitScale, cycle);
    // The near leg starts back and the far one forward; each arm swings against its leg.
    clip->RotationZ(kLegL, Swing(0.0f, t.runLegSwing, cycle), kAboutPlace)
        .RotationZ(kLegR, Swing(0.0f, -t.runLegSwing, cycle), kAboutPlace)
        .RotationZ(kHandL, Swing(0.0f, -t.runArmSwing, cycle), kAboutPlace)
        .RotationZ(kHandR, Swing(0.0f, t.runArmSwing, cycle), kAboutPlace)
        .Position(kTorso, bob, kAboutPlace)
        .Position(kHead, Shifted(bob, {-t.runHeadAhead * t.unitScale, 0.0f, 0.0f}), kAboutPlace)
        .Position(kHandL, bob, kAboutPlace)
        .Position(kHandR, bob, kAboutPlace)
        .RotationZ(kTorso, Hold(t.runLean), kAboutPlace)
        // The head nods into each contact.
        .RotationZ(kHead,
                   {{0.0f, t.runHeadLean + 2.0f},
                    {cycle * 0.25f, t.runHeadLean - 1.0f},
                    {cycle * 0.5f, t.runHeadLean + 2.0f},
                    {cycle * 0.75f, t.runHeadLean - 1.0f},
                    {cycle, t.runHeadLean + 2.0f}},
                   kAboutPlace);
    return clip;
}

std::shared_ptr<const AnimationClip> Jump(const HeroAnimationTuning& t) {
    const float reach = t.jumpReach;
    auto clip = std::make_shared<AnimationClip>(HeroAnimations::kJump, reach, false);
    clip->RotationZ(kHandL, Reach(t.jumpFrontArm, reach), kAboutPlace)
        .RotationZ(kHandR, Reach(t.jumpBackArm, reach), kAboutPlace)
        .RotationZ(kLegL, Reach(t.jumpFrontLeg, reach), kAboutPlace)
        .RotationZ(kLegR, Reach(t.jumpBackLeg, reach), kAboutPlace)
        .RotationZ(kHead, Reach(t.jumpHeadTilt, reach), kAboutPlace)
        // Stretched at take-off, settling as the pose is reached.
        .Scale(kTorso, {{0.0f, {1.0f - t.jumpStretch * 0.5f, 1.0f + t.jumpStretch, 1.0f}}, {reach, Vector3::One()}},
               kAboutPlace);
    return clip;
}

std::shared_ptr<const AnimationClip> Fall(const HeroAnimationTuning& t) {
    const float cycle = t.fallCycle;
    auto clip = std::make_shared<AnimationClip>(HeroAnimations::kFall, cycle, true);
    clip->RotationZ(kHandL, Swing(t.fallFrontArm, t.fallFlail, cycle), kAboutPlace)
        .RotationZ(kHandR, Swing(t.fallBackArm, t.fallFlail, cycle), kAboutPlace)
        .RotationZ(kLegL, Swing(t.fallFrontLeg, t.fallKick, cycle), kAboutPlace)
        .RotationZ(kLegR, Swing(t.fallBackLeg, -t.fallKick, cycle), kAboutPlace)
        .RotationZ(kHead, Hold(t.fallHeadTilt), kAboutPlace);
    return clip;
}

std::shared_ptr<const AnimationClip> Die(const HeroAnimationTuning& t) {
    const float cycle = t.dieCycle;
    auto clip = std::make_shared<AnimationClip>(HeroAnimations::kDie, cycle, true);
    // The V of the arms opens and closes; the legs kick in turn.
    const Vector3 raise{t.dieHandsOut * t.unitScale, t.dieHandsRaise * t.unitScale, 0.0f};
    clip->RotationZ(kHandL, Swing(-t.dieArms, t.dieWave, cycle), kAboutPlace)
        .RotationZ(kHandR, Swing(t.dieArms, -t.dieWave, cycle), kAboutPlace)
        .Position(kHandL, {{0.0f, {-raise.x, raise.y, 0.0f}}}, kAboutPlace)
        .Position(kHandR, {{0.0f, raise}}, kAboutPlace)
        .RotationZ(kLegL, Swing(-t.dieLegs, t.dieKick, cycle), kAboutPlace)
        .RotationZ(kLegR, Swing(t.dieLegs, t.dieKick, cycle), kAboutPlace)
        .RotationZ(kHead, Hold(t.dieHeadTilt), kAboutPlace);
    return clip;
}

std::shared_ptr<const AnimationClip> Pole(const HeroAnimationTuning& t) {
    const float reach = t.poleReach;
    auto clip = std::make_shared<AnimationClip>(HeroAnimations::kPole, reach, false);
    const std::vector<Keyframe<Vector3>> raised = {
        {0.0f, {-t.poleHandsAhead * t.unitScale, t.poleHandsRaise * t.unitScale, 0.0f}}};
    clip->RotationZ(kHandL, Reach(t.poleFrontHand, reach), kAboutPlace)
        .RotationZ(kHandR, Reach(t.poleBackHand, reach), kAboutPlace)
        .Position(kHandL, raised, kAboutPlace)
        .RotationZ(kLegL, Reach(t.poleFrontLeg, reach), kAboutPlace)
        .RotationZ(kLegR, Reach(t.poleBackLeg, reach), kAboutPlace);
    return clip;
}

std::shared_ptr<const AnimationClip> Flash(const HeroAnimationTuning& t) {
    auto clip = std::make_shared<AnimationClip>(HeroAnimations::kFlash, t.flashPeriod, true);
    const engine::Color on = engine::Color::White();
    const engine::Color off = on.WithAlpha(t.flashAlpha);
    for (const char* part : HeroAnimations::kParts) {
        clip->SpriteColor(part, {{0.0f, on}, {t.flashPeriod * 0.5f, off}}, {Interpolation::Step, false});
    }
    return clip;
}

}  // namespace

std::shared_ptr<const engine::AnimatorController> HeroAnimations::BodyController(const HeroAnimationTuning& tuning) {
    engine::AnimatorControllerBuilder builder;
    builder.AddState(kIdle, Idle(tuning));
    builder.AddState(kRun, Run(tuning)).SpeedParameter("SpeedX", 1.0f / tuning.runReferenceSpeed);
    builder.AddState(kJump, Jump(tuning));
    builder.AddState(kFall, Fall(tuning));
    builder.AddState(kDie, Die(tuning));
    builder.AddState(kPole, Pole(tuning));
    builder.SetDefaultState(kIdle);
    // One pick from the parameters, in order of precedence; each state is left the moment
    // a state above it, or a sibling, matches instead.
    builder.AddAnyStateTransition(kDie).WhenTrue("Die");
    builder.AddAnyStateTransition(kPole).WhenTrue("Pole").WhenFalse("Die");
    const auto unlessDeadOrOnPole = [&](const char* state) {
        return builder.AddAnyStateTransition(state).WhenFalse("Die").WhenFalse("Pole");
    };
    unlessDeadOrOnPole(kJump).WhenFalse("IsGround").WhenGreater("SpeedY", 0.0f);
    unlessDeadOrOnPole(kFall).WhenFalse("IsGround").WhenAtMost("SpeedY", 0.0f);
    unlessDeadOrOnPole(kRun).WhenTrue("IsGround").WhenGreater("SpeedX", tuning.runThreshold);
    unlessDeadOrOnPole(kIdle).WhenTrue("IsGround").WhenAtMost("SpeedX", tuning.runThreshold);
    return builder.Build("HeroBody");
}

std::shared_ptr<const engine::AnimatorController> HeroAnimations::ColorController(const HeroAnimationTuning& tuning) {
    engine::AnimatorControllerBuilder builder;
    builder.AddState(kNormal, nullptr);  // no clip: the parts keep (or get back) the game's colour
    builder.AddState(kFlash, Flash(tuning));
    builder.AddTransition(kNormal, kFlash).WhenTrue("Active");
    builder.AddTransition(kFlash, kNormal).WhenFalse("Active");
    return builder.Build("HeroColor");
}

std::shared_ptr<const engine::AnimatorController> HeroAnimations::BodyController() {
    static const std::shared_ptr<const engine::AnimatorController> shared = BodyController(HeroAnimationTuning{});
    return shared;
}

std::shared_ptr<const engine::AnimatorController> HeroAnimations::ColorController() {
    static const std::shared_ptr<const engine::AnimatorController> shared = ColorController(HeroAnimationTuning{});
    return shared;
}

}  // namespace game
