/*
 * Formats the result of a run as a single JSON object, leaving out the hero's position and state.
 */
#include "game/replay/ReplayOutcome.h"

#include <cstdio>

namespace game {

std::string ReplayOutcome::ToJson() const {
    char seconds[32];
    // Three decimals, so 100 frames give 1.667; std::to_string would write six.
    std::snprintf(seconds, sizeof seconds, "%.3f", Seconds());
    return std::string("{\"finished\":") + (finished ? "true" : "false") + ",\"frames\":" + std::to_string(frames) +
           ",\"seconds\":" + seconds + ",\"coins\":" + std::to_string(coins) +
           ",\"deaths\":" + std::to_string(deaths) + ",\"world\":\"" + worldSaved + "\",\"map\":\"" + mapAtEnd +
           "\"}";
}

}  // namespace game
