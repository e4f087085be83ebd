// Every number of the block, spring and block-effect templates, one struct per kind, with
// its unit and why it has that value. Sizes are world units (a map cell is 0.56; 1 art unit
// is 0.01), speeds world units per second, times seconds.
#pragma once

#include <string>
#include <vector>

#include "game/data/GameTypes.h"
#include "game/level/GameLayers.h"
#include "platform/engine/Vector.h"

namespace game {

// A box or brick knocked from below.
struct BlockTuning {
    Item type = Item::NONE;
    int numberHit = 1;
    bool canBeBreak = false;
    // The bump: 2.4 up for 0.06 s and back is about a quarter of a cell each way in an
    // eighth of a second, a quick jolt that reads as a knock without hiding what rises out.
    engine::Vector3 vectorMove{0.0f, 2.4f, 0.0f};
    float timeMoveDefault = 0.06f;
    std::string spriteMapLight;  // atlas names; empty draws nothing (a hidden block)
    std::string spriteMapDark;
    std::string spriteAfterHit = "blocks/question_box_used";
    int layer = GameLayers::kGround;       // where the unhit block is
    std::string layerAfterHit = "Ground";  // solid once it is used
    bool breaks = false;                   // gets the theme's break effects
    engine::Vector2 size{0.56f, 0.56f};    // one cell: rows of blocks join without seams
    int sortingOrder = 2;                  // in front of the tiles and of what rises out of it
};

// The fragments a brick breaks into and how they fade.
struct BreakEffectTuning {
    std::string fragmentSprite;
    // Four quarters of the brick, thrown up and out: the upper pair higher (6.5 rises about
    // 1.4 units under the default gravity) and wider than the lower, so they fan out.
    std::vector<engine::Vector2> fragmentStart{{-0.14f, 0.14f}, {0.14f, 0.14f}, {-0.14f, -0.14f}, {0.14f, -0.14f}};
    std::vector<engine::Vector2> fragmentSpeed{{-1.6f, 6.5f}, {1.6f, 6.5f}, {-1.1f, 4.5f}, {1.1f, 4.5f}};
    float gravity = -15.0f;        // world units/s², the fragments' own; they fall past the view in a second
    float spin = 540.0f;           // degrees/s; the fragment art is drawn to tumble
    float timeOut = 1.0f;          // long enough to leave the view from the top of a normal screen
    float timeTransperant = 0.5f;  // seconds at full colour: the break is seen whole first
    // Alpha per second per fragment: with four fragments the group fades in half a second,
    // the last fragment first, which makes the pieces wink out one by one.
    float speedColor = 0.5f;
    int sortingOrder = 30;  // over the tiles, blocks and items they fly past
};

// The bump object a knocked block puts on its top for a moment: what stands there is hit.
struct EffectOnTopTuning {
    // The strip just above the block: as wide as the block less a little, so a coin or an
    // enemy on the next block is not touched, and high enough to reach into the cell above.
    engine::Vector2 size{0.5f, 0.2f};
    engine::Vector2 offset{0.0f, 0.38f};  // from the block's centre: the strip's bottom is the block's top
    // Gone after a quarter of a second: longer than the bump (0.12 s) and than the 0.1 s an
    // enemy on top is given before it is hurt, so no hit is cut short.
    float timeOut = 0.25f;
};

// The spring: a solid base the hero lands on and a trigger on its top that starts "Active".
struct SpringTuning {
    // The art's top plate is 0.14 above the cell centre; the base is solid up to there.
    engine::Vector2 baseSize{0.48f, 0.42f};
    engine::Vector2 baseOffset{0.0f, -0.07f};
    // A thin trigger on the plate that a body standing on it (one skin, 0.01, above) overlaps.
    engine::Vector2 triggerSize{0.44f, 0.1f};
    engine::Vector2 triggerOffset{0.0f, 0.16f};
    std::string spriteRest = "hazards/spring_rest";
    std::string spriteCompressed = "hazards/spring_compressed";
    std::string spriteExtended = "hazards/spring_extended";
    // "Active": rest, squeezed under the landing, thrown open with the launch, rest again;
    // a quarter of a second in all, back at rest before the box wakes (0.5 s).
    float compressedAt = 0.04f;
    float extendedAt = 0.12f;
    float pumpUpAt = 0.12f;  // the launch comes with the open frame
    float restAt = 0.24f;
    float activeLength = 0.3f;
    int sortingOrder = 2;
};

}  // namespace game
