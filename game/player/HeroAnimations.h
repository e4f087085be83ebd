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
//   "Pole"  bool "Pole"                                 hands gripping the pole in front
//   "Jump"  not "IsGround", "SpeedY" > 0                near fist up and forward, knee tucked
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
    float runCycle = 0.42f;          // one stride of both legs at runReferenceSpeed
    float runReferenceSpeed = 3.5f;  // "SpeedX" at which the stride takes runCycle
    float runLegSwing = 34.0f;       // each leg swings this far forward and back
    float runArmSwing = 44.0f;       // arms swing against the legs, a little wider to read at phone size
    float runBob = 0.022f;           // body, head and shoulders rise at each passing step
    float runLean = 5.0f;            // body tipped into the run
    float runHeadLean = 6.0f;
    float runHeadAhead = 0.012f;  // the head carried a little forward of the body

    // Idle: a slow breath.
    float idleCycle = 1.6f;
    float idleBreath = 0.01f;    // body and shoulders rise
    float idleHeadBob = 0.014f;  // the head a touch more, so it reads as a nod of breath
    float idleArmSway = 4.0f;

    // Jump: the pose is reached in jumpReach and held while rising. The big head hides a
    // fist raised straight up, so the near fist punches forward and up past the face.
    float jumpReach = 0.1f;
    float jumpFrontArm = -118.0f;
    float jumpBackArm = 55.0f;    // swept back
    float jumpFrontLeg = -40.0f;  // near knee tucked forward
    float jumpBackLeg = 25.0f;
    float jumpHeadTilt = -8.0f;  // looking up
    float jumpStretch = 0.1f;    // body taller (and a little thinner) at take-off, back by jumpReach

    // Fall: arms out for balance with a loose flail, legs apart.
    float fallCycle = 0.5f;
    float fallFrontArm = -95.0f;
    float fallBackArm = 105.0f;
    float fallFlail = 12.0f;
    float fallFrontLeg = -18.0f;
    float fallBackLeg = 26.0f;
    float fallKick = 8.0f;
    float fallHeadTilt = 5.0f;  // looking down at the landing

    // Die: both arms up in a wide V beside the head, waving, legs kicking. The big head
    // would hide fists raised straight up, so the shoulders move up and out and the fists
    // show on either side of it.
    float dieCycle = 0.3f;
    float dieArms = 120.0f;
    float dieHandsRaise = 0.05f;
    float dieHandsOut = 0.04f;
    float dieWave = 12.0f;
    float dieLegs = 24.0f;
    float dieKick = 10.0f;
    float dieHeadTilt = -10.0f;

    // Pole: both hands forward round the pole in front of the face, one above the other,
    // legs wrapped round it.
    float poleReach = 0.08f;
    float poleFrontHand = -105.0f;
    float poleBackHand = -80.0f;
    float poleHandsRaise = 0.03f;
    float poleHandsAhead = 0.03f;  // the near fist clear of the face, on the pole
    float poleFrontLeg = -40.0f;
    float poleBackLeg = -20.0f;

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
