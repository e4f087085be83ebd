// How sure a recorded run is: it is played again with every key change moved by a random
// few frames either way (a person never presses on the exact frame), and, on a map with a
// boss, with other seeds of the engine's random numbers (the boss's moves). A replay that
// finishes only on its exact frames proves one thread, not that a person can finish.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/replay/Replay.h"
#include "game/replay/ReplayRunner.h"

namespace game {

class MapAssetManager;

struct TrialsSummary {
    int tries = 0;
    int finished = 0;        // of the jittered tries
    std::vector<std::uint64_t> seedsFailed;  // of the boss seeds, those that did not finish
    std::vector<int> failedAt;  // the frame each failing try or seed ended at (a death, the end)

    double PassRate() const { return tries == 0 ? 0.0 : static_cast<double>(finished) / tries; }
};

class ReplayTrials final {
public:
    ReplayTrials() = delete;

    static constexpr int kTries = 30;
    static constexpr int kSpread = 3;           // frames either way: 50 ms
    static constexpr double kPassRate = 0.9;   // of the tries that must finish
    static constexpr std::uint64_t kBossSeeds = 8;  // seeds 1 to 8
    static constexpr int kLateFrames = 60;  // a second past the replay's end for the later tries

    // The replay with each key change moved by up to `spread` frames either way, drawn from
    // `seed`; a key's changes keep their order, a frame apart at least.
    static Replay Jittered(const Replay& replay, std::uint64_t seed, int spread = kSpread);

    // Plays `tries` jittered copies (seeds 1..tries of the jitter) and, when `bossSeeds` is
    // set, the replay itself with engine seeds 1 to 8; a try counts when it finishes without a
    // death. (A "collect everything" run proves the rewards can be reached by taking them all
    // on its exact frames; its jittered tries must finish.)
    static TrialsSummary Run(ReplayRunner& runner, const Replay& replay, bool bossSeeds, int tries = kTries);
    static bool Passes(const TrialsSummary& summary) {
        return summary.finished >= static_cast<int>(kPassRate * summary.tries + 0.999) && summary.seedsFailed.empty();
    }

    // Whether the level of `mapName` holds a boss, so its runs are tried with other seeds.
    static bool HasBoss(MapAssetManager& catalogue, const std::string& mapName);

    // The next number of a small fixed generator (splitmix64), the same on every machine.
    static std::uint64_t NextRandom(std::uint64_t& state);
};

}  // namespace game
