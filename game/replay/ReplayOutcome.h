// What became of a replayed run: whether the map was finished (the finish pole's goal
// point, the castle key, or for a bonus area its exit pipe back to the level), the game
// time it took, the coins picked up, the deaths, and the world id the save then holds.
#pragma once

#include <string>
#include <vector>

namespace game {

struct ReplayOutcome {
    bool finished = false;
    int frames = 0;            // frames played, up to and including the finishing one
    int coins = 0;             // coins gained during the run
    int deaths = 0;
    std::string worldSaved;    // GameData::world at the end
    std::string mapAtEnd;      // the map on screen at the end
    // Where the hero stood at the end, for the solver's measure of progress.
    float heroX = 0.0f;
    float heroY = 0.0f;
    bool heroDead = false;     // dying, or its scene reloading after a death
    bool heroAutoMove = false; // the game moves the hero: a pipe's slide, the finish walk
    // From the hero to the mouth cell of the nearest entry pipe of the map; a large number
    // when it has none. A bonus area's solve heads for its way out.
    float entryPipeDistance = 1e9f;
    bool leftMap = false;      // a pipe took the hero to another map
    // The left edge of the view (it never scrolls back), world x.
    float viewLeft = -1e9f;
    // The map's rewards as the scene was built: the x of every coin there is to get (one
    // per coin placed, one per coin a block gives) and of every block with something in it;
    // and the blocks still holding something at the end of the run.
    std::vector<float> coinPlaces;
    std::vector<float> rewardBlockPlaces;
    int rewardBlocksLeft = 0;
    // Where the rewards still there at the end of the run lie: the x of every placed coin not
    // taken and of every block still holding something, so that a run is judged by which
    // rewards it left, not only by how many.
    std::vector<float> rewardsLeftPlaces;
    // Every coin got and every block emptied.
    bool TookEverything() const {
        return coins >= static_cast<int>(coinPlaces.size()) && rewardBlocksLeft == 0;
    }

    double Seconds() const { return frames / 60.0; }
    // "finished"; "died" when it was not finished and the hero died on the way; else
    // "ran out" (the recorded input ended first).
    std::string Result() const;
    // One line of JSON.
    std::string ToJson() const;
    // What the replay window shows at the end: the result, then the figures.
    std::string Summary() const;
};

}  // namespace game
