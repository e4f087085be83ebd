// Every number of the hero's template, with its unit and why it has that value. The level's
// cell is 0.56 world units; the view is 12.8 x 7.2 units (about 23 x 13 cells) on a phone held
// sideways, so the numbers aim at moves a thumb can time: short, snappy jumps that read well
// at a glance.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Vector.h"

namespace game {

struct HeroTuning {
    // Walking speed, world units/s: 7.5 cells a second, the view crossed in about 3 s, fast
    // enough to feel lively without outrunning the eye on a small screen.
    float speed = 4.2f;
    // Upward speed of a full jump, world units/s. With the gravity below the apex comes after
    // 0.4 s, 2.52 units (4.5 cells) up in the ideal arc and about 2.41 units at 60 frames a
    // second: a 4-cell wall or the top of a row of boxes 4 cells up is cleared, and a jump
    // lasts 0.8 s, long enough to aim and short enough to feel tight.
    float jumpSpeed = 12.6f;
    // World units/s², about twice the body's default: a falling hero comes down as quickly as
    // it went up, so a missed jump is read at once.
    float gravity = -31.5f;
    int numberJump = 1;  // one jump per landing, no double jump

    // Forgiving jumps, unless the player chose the classic jump ("ClassicJump"). The windows
    // are seconds of game time, read off the engine's game clock: a replay meets them on the
    // same frame every time, and they stand still while the game is paused.
    // Ledge grace: a hero that walks off an edge may still jump for this long, 6 frames at
    // 60 a second. A thumb that presses a moment late at the end of a platform still jumps,
    // while a hero falling down a pit has no jump left to climb out with.
    float ledgeGrace = 0.1f;
    // Jump buffer: a jump pressed this long before the hero can jump again (before it lands)
    // is kept and happens at the landing, 7 frames. A little longer than the ledge grace, as
    // a landing is harder to time than a ledge is to see.
    float jumpBuffer = 0.12f;
    // Share of its upward speed a rising jump keeps when the button is let go. The height
    // still to climb goes with the speed squared, so a tap climbs about 0.7² = half of a
    // held jump's height, and a press held to near the top loses almost nothing.
    float jumpReleaseShare = 0.7f;
    // Probes per side of the box: three rows catch a one-cell step at any size.
    int numberRayHorizontal = 3;
    int numberRayVertical = 3;

    // The body collider, in the root's units before its scale. At the small size 0.5 it is
    // 0.30 x 0.56 world units, exactly one cell high, so a small hero walks through one-cell
    // gaps; at the big size 0.8 it is 0.48 x 0.896, too tall for one cell and short of two.
    engine::Vector2 bodySize{0.6f, 1.12f};
    // The head box that knocks blocks from below: a thin strip across the top of the body,
    // a little narrower than it so that a block beside the hero is not knocked.
    engine::Vector2 headBoxSize{0.5f, 0.12f};
    // The box that meets the finish pole, a little inside the body so that it never rests on
    // the ground it stands on.
    engine::Vector2 finishBoxSize{0.48f, 0.9f};
    // Where projectiles appear, root units (the art faces left, so -x is forward): just in
    // front of the hand, a little above the centre line.
    engine::Vector2 bulletSpawn{-0.5f, 0.1f};

    // The big art (about 1.1 units tall) is drawn at this fraction so that it fills the big
    // box exactly (0.896 units); the small art (0.56 units) fits its box as drawn.
    float bigArtScale = 0.8f;

    // Unscaled seconds the world stands still while the hero grows or shrinks: long enough to
    // see the change, short enough not to break the run.
    float timeGrowUp = 0.8f;
    // Seconds of game time a shield lasts, the length of a stretch of level to run through.
    float timeShield = 10.0f;
    // Least seconds between two shots: about three projectiles in flight at the walking pace.
    float timeOutBullet = 0.35f;

    // One projectile template per weapon number; the weapon shop sells numbers 0 to 5.
    std::vector<std::string> playerBullets{"Player/Weapon0", "Player/Weapon1", "Player/Weapon2",
                                           "Player/Weapon3", "Player/Weapon4", "Player/Weapon5"};
    // Effect spawned where the hero is hit: a star that bursts out and fades
    // (PlayerBulletTemplates::kEffectHurt, registered with the weapons' effects).
    std::string effectHurt = "Player/HurtEffect";
};

}  // namespace game
