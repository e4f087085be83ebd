// What the hero can do, in map cells, as measured on the real game scene (the test
// HeroEnvelope_test drives the hero over walls, gaps, springs and walkers and holds these
// numbers to what it sees). The level checker's model of a jump is built from the motion
// numbers below and must give the same envelope; assets/levels/README.md lists it for level
// designers. The numbers are for classic jumps (every jump full height) and a small hero.
#pragma once

#include <array>

namespace game {

struct HeroEnvelope {
    // The phone's view, in cells: 12.8 x 7.2 world units of a 16:9 screen held sideways.
    static constexpr int kViewColumns = 23;
    static constexpr int kViewRows = 13;
    // The HUD's band across the top of the view, in cells (lives, coins, timer, pause).
    static constexpr int kHudRows = 1;

    // The motion the checker's jump model runs on, in cells and seconds (y down): the
    // hero's walking speed, the upward speed of a jump and of a spring's launch, the pull,
    // and the small hero's box (0.30 x 0.56 world units).
    static constexpr float kRunSpeed = 4.2f / 0.56f;
    static constexpr float kJumpSpeed = 12.6f / 0.56f;
    static constexpr float kSpringSpeed = 1.5f * kJumpSpeed;
    static constexpr float kGravity = 31.5f / 0.56f;
    static constexpr float kBodyWidth = 0.30f / 0.56f;
    static constexpr float kBodyHeight = 1.0f;

    // Measured: the highest wall (cells of solid ground stacked on the floor) a running
    // hero gets on top of.
    static constexpr int kWallCells = 4;
    // Measured: the widest gap (empty columns) cleared from a run, landing at the height of
    // the take-off ...
    static constexpr int kGapCells = 6;
    // ... landing k cells higher (index k - 1, up to the highest wall) ...
    static constexpr std::array<int, 4> kGapUpCells{6, 5, 5, 4};
    // ... and landing k cells lower (index k - 1).
    static constexpr std::array<int, 4> kGapDownCells{6, 7, 7, 7};
    // Measured: how high the hero's feet rise over the spring's top when it launches the
    // hero, and over a walker's head when the hero stomps it.
    static constexpr int kSpringCells = 9;
    static constexpr int kStompCells = 1;
};

}  // namespace game
