// Every committed world-1 replay played headless on the real game scene, level loads
// included: the "x_real_time" counter is game seconds played per second of the machine's
// time (a minute of play in under 0.2 s is 300).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/level/MapAssetManager.h"
#include "game/player/HeroRig.h"
#include "game/replay/ReplayRunner.h"
#include "platform/engine/Log.h"
#include "platform/engine/TextFile.h"

namespace {

// Files that can't be read or parsed are left out rather than stopping the run, so the "replays"
// counter tells how many were really played. The order is whatever the directory iterator gives.
std::vector<game::Replay> WorldOneReplays() {
    std::vector<game::Replay> replays;
    for (const auto& entry : std::filesystem::directory_iterator(QUILLORUN_REPLAY_DIR)) {
        if (entry.path().extension() != ".replay") continue;
        const auto text = engine::ReadTextFile(entry.path());
        if (!text) continue;
        game::ReplayParseResult parsed = game::Replay::Parse(*text, entry.path().string());
        if (parsed.replay) replays.push_back(std::move(*parsed.replay));
    }
    return replays;
}

void BM_ReplayWorldOne(benchmark::State& state) {
    const std::string assets = QUILLORUN_ASSET_DIR;
    game::MapAssetManager catalogue = game::MapAssetManager::WithDefaultThemes();
    catalogue.LoadFolder(assets + "/levels");
    std::string error;
    const auto rig = game::HeroRig::Load(assets + "/atlas/hero_rig.json", error);
    const std::vector<game::Replay> replays = WorldOneReplays();
    if (!rig || replays.empty()) {
        state.SkipWithError("no hero rig or no replays");
        // Returning here keeps the loop below from running without a rig, or with no replays and
        // so no game seconds to count.
        return;
    }
    game::ReplayRunner runner(catalogue, rig);
    const engine::ScopedLogCapture quiet;
    double gameSeconds = 0.0;
    int unfinished = 0;
    // The catalogue, rig and replays are loaded before this loop, so the measured time covers only
    // the runner's work.
    for (auto _ : state) {
        for (const game::Replay& replay : replays) {
            const game::ReplayOutcome outcome = runner.Run(replay);
            gameSeconds += outcome.Seconds();
            unfinished += outcome.finished ? 0 : 1;
        }
    }
    // One unfinished run in any iteration marks the whole result as an error, since a replay that
    // stops short would distort the rate.
    if (unfinished > 0) state.SkipWithError("a replay did not finish its map");
    // The sum covers all iterations because kIsRate divides it by the time of all of them: 10
    // iterations of 60 game seconds in 2 s give 600 / 2 = 300.
    state.counters["x_real_time"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
    state.counters["replays"] = static_cast<double>(replays.size());
}
BENCHMARK(BM_ReplayWorldOne)->Unit(benchmark::kMillisecond);

}  // namespace
