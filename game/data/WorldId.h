// The ids of the game's playable areas and the map names made from them. A world id ends up
// in a file and asset name ("level" + id), so every id that comes from outside (a save, a
// level file's pipe) is checked against the two forms the game defines before it is used:
//   main level       "w_l"  world 1..8, level 1..4          ("1_1" .. "8_4")
//   bonus sub-area   "wn"   world digit 1..8, then the sub-area number 1..99 ("11", "12")
#pragma once

#include <string>
#include <string_view>

namespace game {

class WorldId final {
public:
    WorldId() = delete;

    static constexpr std::string_view kFirst = "1_1";
    static constexpr std::string_view kMapPrefix = "level";

    static bool IsMainLevel(std::string_view id);
    static bool IsBonusArea(std::string_view id);
    static bool IsValid(std::string_view id) { return IsMainLevel(id) || IsBonusArea(id); }

    // `id` when it is valid; otherwise logs it with `where` (e.g. "saved \"World\"") and
    // gives the first level.
    static std::string OrFirst(std::string_view id, std::string_view where);

    // "level" + id.
    static std::string MapName(std::string_view id) { return std::string(kMapPrefix) + std::string(id); }
    // True for "level" + a valid world id.
    static bool IsMapName(std::string_view mapName);
};

}  // namespace game
