// Plays a replay on the real game scene, headless, on the virtual clock (1/60 s a frame) in
// a fresh in-memory save with the starting lives: the same file gives the same outcome on
// every machine. The run stops at the frame the map is finished or left, at a death when
// asked to, or after the replay's frames.
#pragma once

#include <functional>
#include <optional>

#include "game/player/HeroRig.h"
#include "game/replay/Replay.h"
#include "game/replay/ReplayOutcome.h"

namespace game {

class MapAssetManager;

class ReplayRunner final {
public:
    // The catalogue holds the level files; it outlives the runner.
    ReplayRunner(MapAssetManager& catalogue, std::optional<HeroRig> rig);

    struct Options {
        bool stopAtDeath = false;  // the solver has no use for what follows a death
        // Called after every frame with the run so far (the hero's place, deaths), for
        // measures that need the path and not only its end.
        std::function<void(const ReplayOutcome&)> onFrame;
    };

    ReplayOutcome Run(const Replay& replay) { return Run(replay, Options{}); }
    ReplayOutcome Run(const Replay& replay, const Options& options);

    // The saved run the replay starts from, as a fresh game has it, the arrival pipe and the
    // replay's jump setting, written into the current store; the window's replay uses it too.
    static void PrepareRun(const Replay& replay);

    MapAssetManager& catalogue() { return catalogue_; }

private:
    MapAssetManager& catalogue_;
    std::optional<HeroRig> rig_;
};

}  // namespace game
