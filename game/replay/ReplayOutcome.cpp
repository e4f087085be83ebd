/*
 * Formats a run's outcome for two readers: one line of JSON and a short text for the window. Both
 * take the time from Seconds() and rank the result alike: finishing wins over deaths, and deaths
 * over running out of input.
 */
#include "game/replay/ReplayOutcome.h"

#include <cstdio>

namespace game {

std::string ReplayOutcome::ToJson() const {
    char seconds[32];
    // Formatted by hand for three decimals, where std::to_string would give six: 90 frames become
    // 1.500.
    std::snprintf(seconds, sizeof seconds, "%.3f", Seconds());
    return std::string("{\"finished\":") + (finished ? "true" : "false") + ",\"frames\":" + std::to_string(frames) +
           ",\"seconds\":" + seconds + ",\"coins\":" + std::to_string(coins) +
           ",\"deaths\":" + std::to_string(deaths) + ",\"world\":\"" + worldSaved + "\",\"map\":\"" + mapAtEnd +
           "\",\"result\":\"" + Result() + "\"}";
}

std::string ReplayOutcome::Result() const {
    if (finished) return "finished";
    return deaths > 0 ? "died" : "ran out";
}

std::string ReplayOutcome::Summary() const {
    std::string title = finished ? "Finished" : deaths > 0 ? "Died" : "Ran out of recorded input";
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.2f", Seconds());
    // Only exactly 1 takes the singular: "1 coin", but "0 coins".
    const auto counted = [](int count, const char* one, const char* many) {
        return std::to_string(count) + " " + (count == 1 ? one : many);
    };
    return title + "\n" + mapAtEnd + ": " + counted(frames, "frame", "frames") + " (" + seconds + " s), " +
           counted(coins, "coin", "coins") + ", " + counted(deaths, "death", "deaths");
}

}  // namespace game
