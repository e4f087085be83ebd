// A short scene run without a window: a hero walks over a stepped floor, lands, turns at a
// wall and picks up coins spawned from the pool. It shows the engine working end to end
// until the game's own scenes and window take over.
#pragma once

#include <cstdint>
#include <ostream>

namespace app {

struct DemoReport {
    int landings = 0;
    int turns = 0;
    int coinsCollected = 0;
    int coinsSpawned = 0;
};

DemoReport RunHeadlessDemo(int frames, std::uint64_t seed, std::ostream& out);

}  // namespace app
