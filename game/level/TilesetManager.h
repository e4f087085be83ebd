// One tile theme of the level catalogue: the two background pictures, the music and the
// numbered tile sprites a level's "Map" layer draws (tile k is listSprite[k - 1]).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

struct TilesetManager {
    static constexpr int kTilesPerTheme = 24;

    std::string name;   // the theme's name, as WorldThemes lists it
    std::string bg1;    // far background sprite
    std::string bg2;    // near background sprite
    std::string music;  // music clip name
    std::vector<std::string> listSprite;

    // The theme whose art lives under tiles/<theme>/ and backgrounds/<theme>/ and whose
    // music clip is named after it ("overworld", "underground", ...).
    static TilesetManager ForTheme(std::string_view theme);

    // The sprite of a "Map" value, or null for a value that draws nothing (≤ 0) or that
    // the theme has no sprite for.
    const std::string* SpriteFor(int mapValue) const;
};

}  // namespace game
