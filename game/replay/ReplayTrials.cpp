/*
 * Replays a found run many times with its key changes moved slightly, and optionally under other
 * engine seeds, to measure how much timing error it tolerates. Run makes each copy through
 * Jittered, plays it to its end or first death, and tallies the results in a summary. The
 * randomness comes from NextRandom with fixed seeds, so the same replay gets the same copies each
 * time.
 */
#include "game/replay/ReplayTrials.h"

#include <algorithm>
#include <map>

#include "game/level/LevelFileReader.h"
#include "game/level/MapAssetManager.h"

namespace game {
namespace {

constexpr int kBossId = 57;

bool Counts(const ReplayOutcome& outcome) { return outcome.finished && outcome.deaths == 0; }

}  // namespace

// Advances the caller's state by an odd constant and mixes a copy of it; unsigned wraparound is
// intended, and the state passes through all 64-bit values before repeating.
std::uint64_t ReplayTrials::NextRandom(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

Replay ReplayTrials::Jittered(const Replay& replay, std::uint64_t seed, int spread) {
    Replay moved = replay;
    std::uint64_t state = seed * 0x2545F4914F6CDD1Dull + 1;
    const int span = 2 * spread + 1;
    for (ReplayEvent& event : moved.events) {
        // With a spread of 3 the span is 7, so remainders 0 to 6 become offsets -3 to 3.
        const int offset = static_cast<int>(NextRandom(state) % static_cast<std::uint64_t>(span)) - spread;
        event.frame = std::max(0, event.frame + offset);
    }
    // Each key's changes stay in their order, at least a frame apart, so that a press is
    // never lost between its neighbours.
    std::map<int, int> lastFrame;  // key, frame of its last change
    // Must run before the sort, while events are still in recorded order: a press at 10 moved to
    // 13 and its release at 11 moved to 9 give 13 and 14.
    for (ReplayEvent& event : moved.events) {
        const int key = static_cast<int>(event.key);
        const auto last = lastFrame.find(key);
        if (last != lastFrame.end()) event.frame = std::max(event.frame, last->second + 1);
        lastFrame[key] = event.frame;
    }
    std::stable_sort(moved.events.begin(), moved.events.end(),
                     [](const ReplayEvent& a, const ReplayEvent& b) { return a.frame < b.frame; });
    moved.events.erase(std::remove_if(moved.events.begin(), moved.events.end(),
                                      [&](const ReplayEvent& e) { return e.frame >= moved.frames; }),
                       moved.events.end());
    return moved;
}

TrialsSummary ReplayTrials::Run(ReplayRunner& runner, const Replay& replay, bool bossSeeds, int tries) {
    TrialsSummary summary;
    ReplayRunner::Options options;
    options.stopAtDeath = true;
    for (int k = 1; k <= tries; ++k) {
        Replay moved = Jittered(replay, static_cast<std::uint64_t>(k));
        // A try that gets there a little later is given the time, its last keys still held.
        moved.frames = replay.frames + kLateFrames;
        const ReplayOutcome outcome = runner.Run(moved, options);
        ++summary.tries;
        if (Counts(outcome)) {
            ++summary.finished;
        } else {
            // Holds the frame count at which the failed try ended, which the solver uses to choose
            // how far to back up.
            summary.failedAt.push_back(outcome.frames);
        }
    }
    if (bossSeeds) {
        for (std::uint64_t seed = 1; seed <= kBossSeeds; ++seed) {
            // Key changes stay unmoved here, so a failure comes from the seed alone; these runs
            // are not counted in tries.
            Replay seeded = replay;
            seeded.seed = seed;
            seeded.frames = replay.frames + kLateFrames;
            const ReplayOutcome outcome = runner.Run(seeded, options);
            if (!Counts(outcome)) summary.seedsFailed.push_back(seed), summary.failedAt.push_back(outcome.frames);
        }
    }
    return summary;
}

bool ReplayTrials::HasBoss(MapAssetManager& catalogue, const std::string& mapName) {
    const std::string* text = catalogue.LoadMap(mapName);
    if (text == nullptr) return false;
    const LevelReadResult read = LevelFileReader::Read(*text, mapName);
    if (!read.Ok() || !read.level->monster) return false;
    return std::find(read.level->monster->data.begin(), read.level->monster->data.end(), kBossId) !=
               read.level->monster->data.end();
}

}  // namespace game
