// The look of each world: a pair of tile themes, the first for levels 1 and 3, the second for
// levels 2 and 4 and every bonus sub-area. A theme is a name that picks the tiles under
// art/tiles/<name>/, the two parallax backgrounds under art/backgrounds/<name>/ and the music
// clip <name> (TilesetManager::ForTheme). The table lists the worlds that have art of their
// own; every other world is drawn with world 1's pair until its art is made (add its row
// here with its two names, and the art under those names: assets/levels/README.md).
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace game {

struct WorldThemePair {
    int world = 0;
    std::string_view first;   // levels 1 and 3
    std::string_view second;  // levels 2 and 4, bonus sub-areas
};

class WorldThemes final {
public:
    WorldThemes() = delete;

    // The world whose pair stands in for worlds without art of their own.
    static constexpr int kFallbackWorld = 1;

    static std::span<const WorldThemePair> Table();
    // Whether a world has a pair of its own in the table.
    static bool HasOwnThemes(int world);
    // A world's pair: its own, or world 1's.
    static const WorldThemePair& For(int world);

    // The world number of a map name: the part before "_" of a main level ("level2_3" gives
    // 2), the first digit of a bonus sub-area ("level21" gives 2); none for anything else.
    static std::optional<int> WorldOf(std::string_view mapName);
    // The theme a map is drawn with: of its world's pair (world 1's for a name with no world
    // number), the first or second by MapAssetManager::ThemeIndexFor.
    static std::string_view ThemeOf(std::string_view mapName);

    // Whether a name is a theme of the table; every theme once, in table order.
    static bool IsTheme(std::string_view name);
    static std::vector<std::string_view> AllThemes();
};

}  // namespace game
