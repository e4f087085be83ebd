// The checks of a level that need the hero's reach (LevelReach, HeroEnvelope): a reward
// block the hero cannot knock, a coin, item or platform no route reaches, a gap or wall
// beyond the hero's jump where the way on stops, a drop deeper than the view with no coin
// to show the way down, and a start or arrival point that a walker reaches within two
// seconds of the hero standing still. Each problem names its cell (column, row from the
// top-left cell), as the sketch's grids count them.
#pragma once

#include <functional>
#include <string>

#include "game/level/LevelCells.h"
#include "game/level/LevelReach.h"

namespace game {

class PlayChecks final {
public:
    using Report = std::function<void(const std::string& place, const std::string& what)>;

    PlayChecks(const LevelCells& cells, const LevelReach& reach, Report report)
        : cells_(cells), reach_(reach), report_(std::move(report)) {}

    void Run();

    static constexpr float kStartSafeSeconds = 2.0f;

private:
    void CheckRewardBlocks();
    void CheckUnreached();
    void CheckPlatforms();
    void CheckRoute();
    void CheckDrops();
    void CheckWalkersNearStarts();
    // Seconds until a walker placed at `enemy` comes within a cell of `start`, if it does
    // within the safe time: it walks left first, turns at walls and enemy tiles and drops
    // off ledges.
    std::optional<float> WalkerArrival(CellPlace enemy, float speed, CellPlace start) const;

    const LevelCells& cells_;
    const LevelReach& reach_;
    Report report_;
};

}  // namespace game
