// The rules that lead from one level to the next: the world id of a map name, the level
// that follows a main level, the level a finish inside a bonus sub-area counts for, and
// the unlocked-levels list with a new level added. Plain functions of text, so the finish,
// the pipes and their tests share one statement of them; nothing here touches the save.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class LevelProgress final {
public:
    LevelProgress() = delete;

    // Worlds have four levels and there are eight worlds.
    static constexpr int kLevelsPerWorld = 4;
    static constexpr int kLastWorld = 8;

    // The map name with every "level" removed: "level1_3" gives "1_3", "level11" gives "11".
    static std::string WorldIdOf(std::string_view mapName);

    // The level after main level "a_b": the next level of the world, after its fourth level
    // the first of the next world, after 8_4 the same level again. None when the first two
    // pieces between "_" are not integers or when the result names no level of the game
    // (nothing may then be saved: every saved id must name a level file).
    static std::optional<std::string> NextWorldId(std::string_view worldId);

    // The level a finish on `mapName` leads to. On a main level it is the next one. In a
    // bonus sub-area (an id without "_") it is the level after the one the sub-area is
    // entered from: the map named by its exit pipes (`exitPipeLevels`, the `level` of each
    // exit pipe in the order they were visited; the last one counts). None when no usable
    // main level comes of it.
    static std::optional<std::string> NextAfterFinish(std::string_view mapName,
                                                      const std::vector<std::string>& exitPipeLevels);

    // `list` (world ids joined by ":") with ":" + `worldId` appended, unless the list holds
    // it already (as text anywhere) or it is not a main level: bonus sub-areas and damaged
    // ids are never listed.
    static std::string WithUnlocked(std::string_view list, std::string_view worldId);
};

}  // namespace game
