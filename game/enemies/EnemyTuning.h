// The numbers of the enemy templates, one struct per kind of enemy, each value with its unit
// and why it has that value. The level's cell is 0.56 world units and the view about 23 x 13
// cells; the hero walks at 4.2 units/s and jumps 2.5 units high. Enemies aim to be fair and
// readable: slower than the hero, boxes a little inside their drawings (a touch of the
// outline does not hurt), and a clear picture of what each one will do next.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Vector.h"

namespace game {

// What EnemyLook shows (sprite names are atlas names under "enemies/").
struct EnemyLookTuning {
    std::vector<std::string> frames;  // cycled in order
    float framesPerSecond = 6.0f;     // a lively trot that still reads as two steps
    bool animateWhileStill = false;   // plants, fish and wings move all the time
    std::string idleSprite;           // standing still; empty: the first frame
    std::string airSprite;            // rising or falling; empty: keep the frames
    std::string dieSprite;            // the dead look; empty: the last picture
    bool flipOnDie = false;           // dead: upside down, the classic knocked-out look
    bool hideOnDie = false;           // dead: gone at once (enemies without a death leap)
};

// The stomp detector of a stompable enemy or shell.
struct StompTuning {
    bool stompable = true;  // false: landing on it hurts the hero instead
    // Three rays over 1.1 times the box width: one at each edge and one in the middle, so a
    // hero landing anywhere on the top, or a little over either edge, stomps it.
    int numberRay = 3;
    int damageStomptable = 1;  // a stomp kills an enemy of one hit point
};

// Walkers: the mushroom and the walking, hopping and spiked tortoises.
struct WalkerTuning {
    // World units: a little inside the drawing (the mushroom is 0.56 square, the tortoises
    // 0.66 x 0.52 with the head reaching forward), so touching the outline is not a hit.
    engine::Vector2 boxSize{0.48f, 0.48f};
    // World units from the drawing's pivot to the box centre, as drawn (facing left): a
    // tortoise's box sits over its shell, its head reaches out beyond it.
    float boxOffsetX = 0.0f;
    int numberHealth = 1;  // one stomp, shot or shell hit
    // World units/s: the death leap rises about 0.8 units under the pull below, high enough
    // to see, and carries the enemy off to the right and down through the floor.
    engine::Vector2 forceDie{1.0f, 5.0f};
    // World units/s: about two cells a second, under a third of the hero's pace, so the hero
    // can always outrun one and time a jump over it.
    float speedMove = 1.2f;
    int startDirection = -1;           // towards the hero, who comes from the left
    bool canJumpWhenGrounded = false;  // hop again at every landing
    // World units/s: with the pull below a hop rises 1.2 units (about two cells), so a small
    // hero can run underneath while it is up; a hop lasts 0.8 s.
    float jumpSpeed = 6.0f;
    // World units/s², the body's own default: slower than the hero's fall, so a death leap
    // and a walk off a ledge are easy to follow.
    float gravity = -15.0f;
    bool isAvoidFalling = false;  // turn back at ledges instead of walking off them
    // Probes per side: the boxes are under one cell, two rows and columns find every step.
    int numberRayHorizontal = 2;
    int numberRayVertical = 2;
    StompTuning stomp;
    EnemyLookTuning look;
    // A tortoise that leaves a shell when stomped: the shell's template path; empty for one
    // that does not.
    std::string shieldTemplate;
};

// The shell a stomped tortoise leaves; its object stands at its bottom centre (the tortoise's
// feet), where the tortoise puts it.
struct ShellTuning {
    engine::Vector2 boxSize{0.50f, 0.34f};  // world units: the dome and rim of the drawing
    // World units/s: faster than the hero (4.2), so a kicked shell runs away from its kicker
    // within the 0.3 s in which it cannot hurt, yet slow enough to be seen coming back from a
    // wall and jumped.
    float speedMove = 6.0f;
    float gravity = -15.0f;  // falls off ledges like the walkers
    StompTuning stomp;
    EnemyLookTuning look;
};

// The flying tortoise: shuttles up and down on a path in the air; a stomp, a shot or a shell
// knocks it out with the death leap (it leaves no shell).
struct FlyerTuning {
    engine::Vector2 boxSize{0.50f, 0.48f};  // world units: as the walking tortoises
    float boxOffsetX = 0.05f;               // over the shell, as the walking tortoises
    int numberHealth = 1;
    engine::Vector2 forceDie{1.0f, 5.0f};
    float bodySpeed = 1.2f;  // world units/s: the sideways drift of its death leap
    float gravity = -15.0f;
    // The path, world units from where it is placed: from its cell up four cells and back,
    // so it rises above a jumping hero and sinks back to head height: the way past is to
    // time the run under it or to stomp it on the way down.
    engine::Vector3 start{0.0f, 0.0f, 0.0f};
    engine::Vector3 end{0.0f, 2.24f, 0.0f};
    float speedMove = 1.2f;    // world units/s along the path: about 1.9 s a leg
    float delayStart = 0.4f;   // seconds at the bottom
    float delayEnd = 0.4f;     // seconds at the top
    float delayActive = 0.0f;  // woken off screen, so it may set off at once
    StompTuning stomp;
    EnemyLookTuning look;
    EnemyLookTuning wings;
    // World units from the tortoise's feet to the root of its wing (as drawn, facing left).
    engine::Vector2 wingRoot{0.11f, 0.40f};
};

// The biting plant: rises out of its pipe, bites for a while, sinks back and waits.
struct PlantTuning {
    // World units: the pod and the stalk, without the leaves.
    engine::Vector2 boxSize{0.40f, 0.80f};
    // Pipes are two cells wide and the plant is placed on the left one of the two cells over
    // the pipe's mouth: half a cell to the right it stands on the middle of the pipe.
    float offsetX = 0.28f;
    int numberHealth = 1;  // a shot or a shell; it cannot be stomped
    // The path, world units: down by more than its height, so that it hides wholly inside the
    // pipe, then up again.
    engine::Vector3 start{0.0f, 0.0f, 0.0f};
    engine::Vector3 end{0.0f, -0.95f, 0.0f};
    float speedMove = 1.0f;    // world units/s: about a second to come out or go in
    float delayStart = 1.5f;   // seconds out of the pipe, biting
    float delayEnd = 1.5f;     // seconds hidden: the time to jump over the pipe
    float delayActive = 0.0f;  // woken off screen
    // The drawing's depth from the plant's: enemies stand about a unit in front of the map's
    // tiles, and this puts the plant a unit behind them, inside its pipe.
    float behindMapDepth = 2.0f;
    EnemyLookTuning look;
};

// The leaping fish: waits in its pit, then leaps up out of it in a high arc towards the hero.
struct FishTuning {
    engine::Vector2 boxSize{0.50f, 0.34f};  // world units: the body, without fins and tail
    int numberHealth = 1;
    // World units/s: up at 8.5 under its own pull of 10 is a leap of 3.6 units (well above a
    // jumping hero) that lasts 1.7 s and drifts 1.7 units towards the hero.
    engine::Vector2 startSpeed{-1.0f, 8.5f};
    float gravity = -10.0f;      // world units/s²
    float timeDelay = 1.5f;      // seconds in the pit between leaps: the time to cross
    float delayStart = 0.5f;     // seconds after waking
    float offsetAngle = 180.0f;  // degrees: the drawing faces left, the flight angle is from the right
    StompTuning stomp;
    EnemyLookTuning look;
};

}  // namespace game
