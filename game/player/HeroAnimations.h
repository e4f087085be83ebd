// The hero's two animation controllers, played on its six sprite parts.
//
// Contract with the hero template: the root object carries the body Animator (and, with
// its own Animator, the colour flash); its children "Head", "Torso", "HandL", "HandR",
// "LegL", "LegR" each carry a SpriteRenderer and are placed by the template. The clips only
// turn the parts about their pivots (neck, shoulders, hips) and nudge them a little from
// wherever the template put them, so they fit every look and size; the root's own scale
// and position (size, facing, movement) are never touched.
//
// Body states, chosen from the parameters every frame, first match wins:
//   "Die"   bool "Die"                                  arms up, legs kicking
//   "Pole"  bool "Pole"                                 hands up on the pole
//   "Jump"  not "IsGround", "SpeedY" > 0                front fist up, legs tucked
//   "Fall"  not "IsGround", "SpeedY" <= 0               arms out, legs apart
//   "Run"   "IsGround", "SpeedX" > runThreshold         stride; its pace follows "SpeedX"
//   "Idle"  "IsGround", "SpeedX" <= runThreshold        breathing (the default state)
// Colour states: "Flash" while bool "Active" (fast white / transparent blink), else
// "Normal" (the parts keep the colour the game gave them).
#pragma once

#include <array>
#include <memory>

namespace engine {
class AnimatorController;
}

namespace game {

// Every number of the hero's animations. Angles are degrees about a part's pivot, positive
// anticlockwise, which for the hero as drawn (facing left) swings a limb backwards and tips
// the head forward; offsets are in the parts' local units (rig units, see `unitScale`);
// times are seconds.
struct HeroAnimationTuning {
    // Local units of the parts per unit of hero/rig.json; 2 when the parts hang under a
    // root scaled to 0.5 and are placed at twice the rig's numbers.
    float unitScale = 1.0f;

    // Run: above this ground speed (world units/s) the hero runs; below, it stands. Small,
    // so that a hero pushed by a slope or a platform does not jitter between the two.
    float runThreshold = 0.1f;
    float runCycle = 0.42f;         // one stride of both legs at runReferenceSpeed
    float runReferenceSpeed = 3.5f;  // "SpeedX" at which the stride takes runCycle
    float runLegSwing = 34.0f;      // each leg swings this far forward and back
    float runArmSwing = 44.0f;      // arms swing against the legs, a little wider to read at phone size
    float runBob = 0.022f;          // body, head and shoulders rise at each passing step
    float runHeadLean = 5.0f;       // head tipped into the run

    // Idle: a slow breath.
    float idleCycle = 1.6f;
    float idleBreath = 0.01f;       // body and shoulders rise
    float idleHeadBob = 0.014f;     // the head a touch more, so it reads as a nod of breath
    float idleArmSway = 4.0f;

    // Jump: the pose is reached in jumpReach and held while rising.
    float jumpReach = 0.1f;
    float jumpFrontArm = -150.0f;   // near fist thrown up and forward
    float jumpBackArm = 35.0f;
    float jumpFrontLeg = -38.0f;    // near knee tucked forward
    float jumpBackLeg = 22.0f;
    float jumpHeadTilt = -8.0f;     // looking up
    float jumpStretch = 0.1f;       // body taller (and a little thinner) at take-off, back by jumpReach

    // Fall: arms out and a loose flail.
    float fallCycle = 0.5f;
    float fallArmSpread = 115.0f;
    float fallFlail = 12.0f;
    float fallFrontLeg = -18.0f;
    float fallBackLeg = 26.0f;
    float fallKick = 8.0f;
    float fallHeadTilt = 5.0f;      // looking down at the landing

    // Die: arms straight up in a V, waving, legs kicking.
    float dieCycle = 0.3f;
    float dieArms = 160.0f;
    float dieWave = 14.0f;
    float dieLegs = 24.0f;
    float dieKick = 10.0f;
    float dieHeadTilt = -10.0f;

    // Pole: both hands up and forward on the pole, legs wrapped round it.
    float poleReach = 0.08f;
    float poleFrontHand = -160.0f;
    float poleBackHand = -150.0f;
    float poleFrontLeg = -32.0f;
    float poleBackLeg = -12.0f;

    // Colour flash: one white and one transparent half per period; fast enough to read as
    // "untouchable" rather than as a blink.
    float flashPeriod = 0.1f;
    float flashAlpha = 0.0f;  // alpha of the off half; 0 hides the hero for a moment
};

class HeroAnimations final {
public:
    HeroAnimations() = delete;

    // Built once with the default tuning and shared by every hero.
    static std::shared_ptr<const engine::AnimatorController> BodyController();
    static std::shared_ptr<const engine::AnimatorController> ColorController();
    // Built anew from other numbers.
    static std::shared_ptr<const engine::AnimatorController> BodyController(const HeroAnimationTuning& tuning);
    static std::shared_ptr<const engine::AnimatorController> ColorController(const HeroAnimationTuning& tuning);

    static constexpr const char* kIdle = "Idle";
    static constexpr const char* kRun = "Run";
    static constexpr const char* kJump = "Jump";
    static constexpr const char* kFall = "Fall";
    static constexpr const char* kDie = "Die";
    static constexpr const char* kPole = "Pole";
    static constexpr const char* kNormal = "Normal";
    static constexpr const char* kFlash = "Flash";

    static constexpr std::array<const char*, 6> kParts = {"Head", "Torso", "HandL", "HandR", "LegL", "LegR"};
};

}  // namespace game
