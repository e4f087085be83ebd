// Every number of the hazard and boss templates, one struct per template, each value with its
// unit and why it has that value. Sizes and offsets are world units (a map cell is 0.56; 1 art
// unit = 0.01), speeds world units per second, accelerations world units/s², times seconds,
// angles degrees. The hero walks at 4.2 units/s and jumps 2.5 units high; the view is 12.8 x
// 7.2 units. Hazards aim to be fair and readable on a phone: slower than the hero, boxes a
// little inside their drawings, and a clear warning before each attack.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Vector.h"

namespace game {

// A picture that steps through frames: a flicker that loops, or an effect that plays once.
struct FramesTuning {
    std::vector<std::string> frames;  // atlas sprite names, in order
    float framesPerSecond = 10.0f;
};

// An effect spawned from the pool where something ends; it plays its frames once and goes
// back to the pool.
struct EffectTuning {
    FramesTuning look;
    float timeOut = 0.25f;  // seconds on screen, the length of its frames
    int sortingOrder = 45;  // over the tiles, blocks, enemies and projectiles
};

// The cannon: a solid one-cell block that fires while the hero is in range.
struct CannonTuning {
    // One cell: the hero stands on it and walkers turn at it, like any block.
    engine::Vector2 solidSize{0.56f, 0.56f};
    // The field of fire, centred on the cannon: 8 units to either side, a little more than
    // half the view (6.4), so a cannon just off the edge already fires into view, and 4.5 up
    // and down, so it ignores a hero on a far other floor.
    engine::Vector2 rangeSize{16.0f, 9.0f};
    // Seconds between shots: one ball at a time crossing the view, and time to jump it.
    float timeSpawnBullet = 3.0f;
    // Balls start at the cannon's centre, at the muzzles' height, and are drawn behind it,
    // so they seem to come out of the muzzle on their side.
    engine::Vector2 muzzle{0.0f, 0.02f};
    // The muzzles of the drawing: 0.28 left and right of the centre, 0.02 above.
    engine::Vector2 flashRight{0.28f, 0.02f};
    float flashTime = 0.12f;  // seconds: a blink that reads as a blast, gone before the next shot
    std::string sprite = "hazards/cannon";
    std::string flashSprite = "effects/muzzle_flash";  // blasts right; mirrored for the left muzzle
    int sortingOrder = 3;                              // in front of the balls it fires
    int flashOrder = 4;
};

// The cannon ball.
struct CannonBallTuning {
    // Under the hero's walk (4.2), so the hero can outrun one and has time to jump it; in its
    // 0.2 s unarmed it flies 0.6, out of the cannon (0.28 + half the ball) before it is armed.
    float speed = 3.0f;
    float gravity = -20.0f;                      // once stomped: it drops out of the air quickly
    engine::Vector2 boxSize{0.36f, 0.26f};       // inside the 0.44 x 0.34 drawing
    int numberRayHorizontal = 2;                 // top and bottom of its front: it is under a cell high
    int numberRayStomptable = 3;                 // both ends and the middle of its top
    std::string sprite = "hazards/cannon_ball";  // points right; mirrored when flying left
    int sortingOrder = 2;
};

// The leaping fireball (a looping jumper).
struct FireballTuning {
    // Up at 8 under a pull of 10: it rises 3.2 units (about six cells), out of a pit and over
    // the head of a hero at its edge, and is back after 1.6 s.
    engine::Vector2 startSpeed{0.0f, 8.0f};
    float gravity = -10.0f;
    float timeDelay = 1.5f;        // seconds between leaps: the window to cross
    float delayStart = 1.0f;       // seconds after waking before the first leap
    float offsetAngle = 0.0f;      // the drawing points right, as the flight angle measures
    bool playSoundOnStart = true;  // the hiss of each leap warns before it is in sight
    float boxSide = 0.26f;         // the ball of the drawing is 0.36 across; the flames do not hurt
    FramesTuning look{{"hazards/fireball1", "hazards/fireball2"}, 10.0f};
    int sortingOrder = 5;
};

// The fire chain: a block with a bar of fireballs turning about it.
struct FireChainTuning {
    engine::Vector2 baseSize{0.56f, 0.56f};  // one solid cell, like the cannon
    // Six fireballs half a cell apart, the first on the axle: the bar reaches 1.56 units
    // (nearly three cells) with the last ball's half.
    int links = 6;
    float linkSpacing = 0.28f;
    float linkBoxSide = 0.22f;  // inside the 0.32 drawing
    // Clockwise at 60 degrees a second, a turn in 6 s: slow enough to time a run under it.
    engine::Vector3 speedRotate{0.0f, 0.0f, -60.0f};
    engine::Vector3 offset{0.0f, 0.0f, 0.0f};  // the flames keep pointing up as the bar turns
    // The chain's own box, which the activation zone touches to wake it: the base's cell.
    float wakeBoxSide = 0.56f;
    std::string baseSprite = "hazards/fire_chain_base";
    std::string linkSprite = "hazards/fire_chain_link";
    int baseOrder = 3;
    int linkOrder = 6;  // in front of its base and of the hero's surroundings
};

// The spike ball the dragon drops.
struct SpikeBallTuning {
    float gravity = -20.0f;
    float boxSide = 0.30f;  // the ball inside its spikes (0.44 across)
    // It hatches into the spiked tortoise: a spike ball becomes a spiky walker, which a stomp
    // does not kill, so the hero jumps over it or shoots it.
    std::string enemyTemplate = "Level/tortoisePoison";
    std::string sprite = "hazards/spike_ball";
    int sortingOrder = 5;
};

// The invisible tile that walking enemies turn at.
struct EnemyTileTuning {
    engine::Vector2 size{0.56f, 0.56f};  // its whole cell
};

// The flying dragon.
struct DragonTuning {
    // The body without the wings (the drawing is 2.1 x 1.96): a touch of a wing tip does
    // not hurt.
    engine::Vector2 boxSize{1.1f, 0.8f};
    int numberHealth = 5;  // five shots (or one shielded touch)
    // Seconds between drops: a walker every 4 s is a steady pressure the hero can clear.
    float fireRate = 4.0f;
    // The hero may get 3 units past before the dragon races to get 2 ahead again.
    float distanceMoveFast = 3.0f;
    float distanceStopMoveFast = 2.0f;  // what the race ends at, for the designer's eye
    // Patrol legs of 2 s at 1.2 units/s: 2.4 units back and forth, so the drops spread out.
    float timeMoveNormalDefault = 2.0f;
    engine::Vector3 speedMoveNormal{1.2f, 0.0f, 0.0f};
    // Faster than the hero (4.2), so a race catches up within a second or two.
    engine::Vector3 speedMoveFast{6.0f, 0.0f, 0.0f};
    float gravity = -10.0f;  // the dead dragon's fall
    // The held ball's centre in the drawing: 0.01 right of and 0.64 below the pivot.
    engine::Vector2 spikeBallPos{0.01f, -0.64f};
    FramesTuning idle{{"enemies/dragon/idle1", "enemies/dragon/idle2"}, 5.0f};  // wings up, down
    std::string attackSprite = "enemies/dragon/attack";                         // "Hold" and "Drop"
    std::string hurtSprite = "enemies/dragon/hurt";                             // hits and "Die"
    float hurtTime = 0.2f;  // seconds the hurt picture shows after a hit
    float dropTime = 0.3f;  // seconds the claws stay down after a drop
    std::string spikeSprite = "hazards/spike_ball";
    int sortingOrder = 5;
    int spikeOrder = 4;  // the held ball hangs behind the claws
};

// The walking boss.
struct BossTuning {
    // World units: the brute's body (the drawing is 1.9 x 2.0, horns and arms beyond).
    engine::Vector2 boxSize{1.2f, 1.5f};
    int numberHealth = 5;  // five stomps or shots; the castle key's 10 always finishes it
    engine::Vector2 forceDie{1.0f, 5.0f};
    float speed = 1.5f;      // walking: slow and heavy, the hero gets round it with a jump
    float jumpSpeed = 7.0f;  // with the pull below a jump rises 1.6 units: the hero can run under
    float gravity = -15.0f;
    int numberRayHorizontal = 4;  // its box is almost three cells high
    int numberRayVertical = 3;
    // Random ranges (min, max) in seconds: a shot every 2 to 3.5 s, a jump every 3 to 5 s,
    // standing 1 to 2 s and walking 1.5 to 3 s. Irregular enough not to be learnt by rote,
    // never so quick that two shots come without a gap to jump between.
    engine::Vector2 rangeFirerate{2.0f, 3.5f};
    engine::Vector2 rangeTimeJump{3.0f, 5.0f};
    engine::Vector2 rangeTimeOutMove{1.0f, 2.0f};
    engine::Vector2 rangeTimeMove{1.5f, 3.0f};
    bool stompable = true;  // a stomp is one way to fight it
    int numberRayStomp = 3;
    int damageStomptable = 1;
    // The muzzle of the drawing, facing left: 0.27 left of and 0.76 above its feet.
    engine::Vector2 muzzleFromFeet{-0.27f, 0.76f};
    FramesTuning walk{{"enemies/boss/walk1", "enemies/boss/walk2"}, 4.0f};  // heavy steps
    std::string standSprite = "enemies/boss/walk1";
    std::string attackSprite = "enemies/boss/attack";
    std::string hurtSprite = "enemies/boss/hurt";
    float attackTime = 0.35f;  // seconds the glowing mouth shows at a shot
    float hurtTime = 0.2f;
    float walkThreshold = 0.1f;  // "SpeedX" above this walks
    int sortingOrder = 5;
};

// The boss's fire bolt.
struct BossBulletTuning {
    // Just above the hero's walk: it catches a hero walking away, so the answer is a jump.
    float speed = 4.5f;
    engine::Vector2 boxSize{0.36f, 0.2f};  // the bolt's head; the fading tail does not hurt
    int numberRayHorizontal = 3;
    FramesTuning look{{"hazards/boss_projectile1", "hazards/boss_projectile2"}, 12.0f};
    int sortingOrder = 40;
};

}  // namespace game
