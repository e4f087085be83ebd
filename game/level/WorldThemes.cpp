#include "game/level/WorldThemes.h"

#include <algorithm>
#include <array>

#include "game/data/TextRules.h"
#include "game/data/WorldId.h"
#include "game/level/MapAssetManager.h"

namespace game {
namespace {

// World 1: the bright overworld and the dark underground (also its castle).
constexpr std::array kWorlds = {
    WorldThemePair{1, "overworld", "underground"},
    // World 2, the desert canyon: sand over sandstone outdoors, and a carved tomb inside.
    WorldThemePair{2, "desert", "tomb"},
    // World 3, snow and ice: the snowfields, and an ice cave.
    WorldThemePair{3, "snowfield", "icecave"},
    // World 4, the forest at dusk: mossy woods outdoors, and a wooden fort in a hollow tree.
    WorldThemePair{4, "forest", "woodfort"},
    // World 5, the sea: a beach with driftwood bridges, and a sea cave.
    WorldThemePair{5, "beach", "seacave"},
    // World 6, the volcano: ash over basalt outdoors, and a cave lit by its lava.
    WorldThemePair{6, "volcano", "lavacave"},
    // World 7, the sky: banks of cloud, and the inside of an airship.
    WorldThemePair{7, "sky", "airship"},
    // World 8, the dark fortress: a ruined city at dusk, and the final dungeon inside.
    WorldThemePair{8, "ruins", "dungeon"},
};

}  // namespace

std::span<const WorldThemePair> WorldThemes::Table() { return kWorlds; }

bool WorldThemes::HasOwnThemes(int world) {
    return std::any_of(kWorlds.begin(), kWorlds.end(), [world](const WorldThemePair& pair) { return pair.world == world; });
}

const WorldThemePair& WorldThemes::For(int world) {
    for (const WorldThemePair& pair : kWorlds) {
        if (pair.world == world) return pair;
    }
    for (const WorldThemePair& pair : kWorlds) {
        if (pair.world == kFallbackWorld) return pair;
    }
    return kWorlds.front();
}

std::optional<int> WorldThemes::WorldOf(std::string_view mapName) {
    const std::string id = TextRules::RemoveAll(mapName, WorldId::kMapPrefix);
    if (!WorldId::IsValid(id)) return std::nullopt;
    const std::size_t underscore = id.find('_');
    const std::string_view digits = underscore != std::string::npos ? std::string_view(id).substr(0, underscore)
                                                                    : std::string_view(id).substr(0, 1);
    return TextRules::ParseInt32(digits);
}

std::string_view WorldThemes::ThemeOf(std::string_view mapName) {
    const WorldThemePair& pair = For(WorldOf(mapName).value_or(kFallbackWorld));
    return MapAssetManager::ThemeIndexFor(mapName) == 0 ? pair.first : pair.second;
}

bool WorldThemes::IsTheme(std::string_view name) {
    const std::vector<std::string_view> all = AllThemes();
    return std::find(all.begin(), all.end(), name) != all.end();
}

std::vector<std::string_view> WorldThemes::AllThemes() {
    std::vector<std::string_view> themes;
    for (const WorldThemePair& pair : kWorlds) {
        for (const std::string_view theme : {pair.first, pair.second}) {
            if (std::find(themes.begin(), themes.end(), theme) == themes.end()) themes.push_back(theme);
        }
    }
    return themes;
}

}  // namespace game
