// Every number of the hero's projectiles and their end bursts, one struct per template.
// Sizes are world units (1 art unit = 0.01), speeds world units per second, times seconds,
// spins degrees per second (positive turns counter-clockwise). The pictures are drawn facing
// right; flying left mirrors them.
#pragma once

#include "game/player/PlayerBulletTemplates.h"
#include "platform/engine/Vector.h"

namespace game {

// A ball that hops along the ground on a kinematic body and turns back at walls.
struct BallTuning {
    float rollSpeed;  // along the ground (the body's speed)
    float hopSpeed;   // upwards at each landing (the body's jumpSpeed)
    float gravity;    // world units/s², the body's own
    int timeLife;     // seconds before it burns out
    float size;       // side of the square box its body probes from
    // How much smaller the trigger is on each side. The body stops its box one skin (0.01)
    // short of the ground, a wall or a ceiling, and trigger contacts count shapes within
    // 0.02 of each other as touching; an inset beyond that keeps rolling and bouncing from
    // being contacts, while a real hit on an enemy or a corner still is one.
    float hitInset;
    engine::Vector3 speedRotate;  // spin of the picture
    const char* sprite;
    const char* effect;
};

// A shot that flies straight at a constant speed.
struct StraightTuning {
    float speed;
    int timeLife;
    engine::Vector2 size;  // of the trigger box
    const char* sprite;
    const char* effect;
};

// A boomerang: out for half its life, back for the other half.
struct BoomerangTuning {
    float speed;
    int timeLife;
    float size;  // side of the trigger box
    engine::Vector3 speedRotate;
    const char* sprite;
    const char* effect;
};

// A straight shot whose blade hurts every enemy it passes through, once each.
struct PiercingTuning {
    float speed;
    int timeLife;
    float bladeSize;  // side of the blade's trigger box
    engine::Vector3 speedRotate;
    const char* sprite;
    const char* effect;
};

// The burst left where a projectile ends.
struct BurstTuning {
    float duration;
    float startScale;   // times the drawing, at spawn
    float endScale;     // times the drawing, as it vanishes
    float spinDegrees;  // turned through over the whole burst
    const char* sprite;
    bool realTime = false;  // runs on while the world stands still
};

namespace tuning {

// Weapon 0, everyone's first: the classic fireball. Quick and low, so it skims the ground
// under walking enemies; a hop of about half a cell (5² / (2 x 40) = 0.31) every 0.25 s.
// Three seconds carry it about a screen and a half along open ground.
inline constexpr BallTuning kFireball{
    .rollSpeed = 7.0f,
    .hopSpeed = 5.0f,
    .gravity = -40.0f,
    .timeLife = 3,
    .size = 0.28f,
    .hitInset = 0.04f,
    .speedRotate = {0.0f, 0.0f, -900.0f},  // a fast whirl reads as flames licking round
    .sprite = "weapons/fireball",
    .effect = PlayerBulletTemplates::kEffectFire,
};

// Weapon 1: a flame dart. Twice as fast as the fireball and dead straight, so it hits what
// the hero faces at hand height; one second is just beyond the width of the view (12.8).
inline constexpr StraightTuning kFlameDart{
    .speed = 13.0f,
    .timeLife = 1,
    .size = {0.4f, 0.16f},  // the hot head of the flame; the fading tail does not hit
    .sprite = "weapons/flame",
    .effect = PlayerBulletTemplates::kEffectFire,
};

// Weapon 2: a boomerang. Out 6 units in a second and back, so it guards the space in front
// of the hero twice; coming home it simply vanishes, without a burst.
inline constexpr BoomerangTuning kBoomerang{
    .speed = 6.0f,
    .timeLife = 2,
    .size = 0.3f,
    .speedRotate = {0.0f, 0.0f, 1080.0f},  // three turns a second: a blur of wings
    .sprite = "weapons/boomerang",
    .effect = PlayerBulletTemplates::kEffectSpark,
};

// Weapon 3: a heavy iron ball. Slow, big and bouncing high (6.5² / (2 x 30) = 0.7, more than
// a cell), so it clears low steps and drops on enemies; it lives long to make up for its pace.
inline constexpr BallTuning kHeavyBall{
    .rollSpeed = 4.5f,
    .hopSpeed = 6.5f,
    .gravity = -30.0f,
    .timeLife = 4,
    .size = 0.38f,
    .hitInset = 0.04f,
    .speedRotate = {0.0f, 0.0f, -420.0f},  // a slow roll: it is heavy
    .sprite = "weapons/heavy_ball",
    .effect = PlayerBulletTemplates::kEffectSmoke,
};

// Weapon 4 (a daily-login prize): a spinning star that flies through everything and hurts
// each enemy on its way for 10 points, so one star clears a line of enemies. Slower than
// the dart, so the player sees it cut through; one second, about two thirds of the view.
inline constexpr PiercingTuning kStar{
    .speed = 8.0f,
    .timeLife = 1,
    .bladeSize = 0.28f,
    .speedRotate = {0.0f, 0.0f, -720.0f},
    .sprite = "weapons/star",
    .effect = PlayerBulletTemplates::kEffectSpark,
};

// Weapon 5 (a daily-login prize): an ice shard. Slower than the dart but flying twice as
// long, so it reaches enemies well beyond the view's edge; it shatters on anything it hits.
inline constexpr StraightTuning kIceShard{
    .speed = 8.0f,
    .timeLife = 2,
    .size = {0.36f, 0.14f},
    .sprite = "weapons/ice_shard",
    .effect = PlayerBulletTemplates::kEffectIce,
};

// The bursts: a fifth of a second or so, short enough not to hide what comes next.
inline constexpr BurstTuning kFireBurst{
    .duration = 0.2f, .startScale = 0.5f, .endScale = 1.3f, .spinDegrees = 40.0f, .sprite = "weapons/effect_fire"};
// The heavy ball thuds into a slower, bigger cloud of dust.
inline constexpr BurstTuning kSmokeBurst{
    .duration = 0.3f, .startScale = 0.6f, .endScale = 1.5f, .spinDegrees = -30.0f, .sprite = "weapons/effect_smoke"};
// A quick twinkle for the boomerang and the star.
inline constexpr BurstTuning kSparkBurst{
    .duration = 0.18f, .startScale = 0.4f, .endScale = 1.2f, .spinDegrees = 90.0f, .sprite = "weapons/effect_spark"};
// Ice splinters fly apart a little slower than fire.
inline constexpr BurstTuning kIceBurst{
    .duration = 0.25f, .startScale = 0.5f, .endScale = 1.25f, .spinDegrees = 25.0f, .sprite = "weapons/effect_ice"};

// The star where the hero is hit. On real time: a hit that shrinks the hero stops the world
// for a moment, and the star is what shows the hit in that moment. Long enough to be seen
// past the shrink's first frames.
inline constexpr BurstTuning kHurtBurst{.duration = 0.45f,
                                        .startScale = 0.6f,
                                        .endScale = 1.6f,
                                        .spinDegrees = 60.0f,
                                        .sprite = "effects/hit_star",
                                        .realTime = true};

// Drawing order: projectiles and bursts above the tiles, items and enemies.
inline constexpr int kProjectileOrder = 40;
inline constexpr int kEffectOrder = 45;

}  // namespace tuning
}  // namespace game
