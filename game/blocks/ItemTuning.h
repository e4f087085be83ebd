// Every number of the pick-up templates, one struct per kind, with its unit and why it has
// that value. Sizes are world units (a map cell is 0.56; the item art is one cell, pivot at
// its centre), speeds world units per second, times seconds.
#pragma once

#include <string>

#include "platform/engine/Vector.h"

namespace game {

// A pick-up that rises out of its block and walks (mushroom, extra life, shield).
struct WalkingItemTuning {
    std::string sprite;
    // A little under a cell, so it fits one-cell gaps and rests on the block it leaves.
    engine::Vector2 size{0.48f, 0.48f};
    // Rising: one cell (0.56) in 0.7 s, slow enough to see what came out.
    engine::Vector3 speedMove{0.0f, 0.8f, 0.0f};
    float timeMoveDefaut = 0.7f;
    float speed = 1.8f;      // walking, less than half the hero's 4.2, so it can be caught
    float gravity = -15.0f;  // world units/s²; a gentler fall than the hero's, easy to follow
    int sortingOrder = 1;    // behind the block it rises from, in front of the tiles
};

// The fire power-up: rises out of its block and stays.
struct BulletItemTuning {
    std::string sprite = "items/fire";
    engine::Vector2 size{0.48f, 0.48f};
    // Up 0.8 for 0.76 s, back 0.8 for the settle (0.06 s): exactly one cell in all, so it
    // stands on the block it came out of.
    engine::Vector3 speedMove{0.0f, 0.8f, 0.0f};
    float timeMoveDefaut = 0.76f;
    int sortingOrder = 1;
};

// A coin placed in the level.
struct CoinTuning {
    std::string sprite = "items/coin";
    engine::Vector2 size{0.4f, 0.48f};  // the drawn coin's oval (about 0.40 x 0.48)
    int sortingOrder = 1;
};

// The turning coin every placed coin copies: coin, first and second turn, first turn
// mirrored, round and round.
struct CoinModelTuning {
    std::string front = "items/coin";
    std::string turn1 = "items/coin_turn1";
    std::string turn2 = "items/coin_turn2";
    float frameTime = 0.125f;  // seconds per frame: eight a second, a lazy glint
};

// The coin that pops out of a box.
struct CoinSpawnTuning {
    std::string sprite = "items/coin";
    // Up 5 for 0.25 s: 1.25 units, a little over two cells, clear of the hero's head under
    // the box, then back down the same way into the box.
    engine::Vector3 vectorSpeed{0.0f, 5.0f, -0.1f};
    float timeMoveDefault = 0.25f;
    float frameTime = 0.05f;  // its turn runs at twenty frames a second: it spins as it flies
    int sortingOrder = 3;     // in front of the box it leaves
};

// The sparkle where a coin is taken.
struct CoinSparkleTuning {
    std::string sprite1 = "effects/coin_sparkle1";
    std::string sprite2 = "effects/coin_sparkle2";
    float frameTime = 0.08f;
    float timeOut = 0.16f;  // both frames once, then back to the pool
    int sortingOrder = 35;
};

// The castle key.
struct KeyTuning {
    std::string sprite = "items/key";
    std::string spriteActive = "items/key_active";
    engine::Vector2 size{0.5f, 0.5f};
    int sortingOrder = 1;
};

// The video gift box.
struct GiftTuning {
    std::string sprite = "items/gift";
    engine::Vector2 size{0.5f, 0.5f};
    float speed = 1.2f;      // once set off it drifts right, slowly enough to tap
    float gravity = -15.0f;  // world units/s²
    int sortingOrder = 1;
};

}  // namespace game
