// The level catalogue: the level files as named texts and the tile themes of every world.
// The game scene's builder asks it for the text of a map name and for that map's theme.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/level/TilesetManager.h"

namespace game {

struct TextMap {
    std::string name;  // as the asset is called, ".json" suffix and all
    std::string text;
};

class MapAssetManager final {
public:
    // The themes, found by name. World 1's pair comes first: its first theme is used by its
    // levels 1 and 3, the second by all its other maps (WorldThemes has every world's pair).
    std::vector<TilesetManager> tileMapManager;

    // A catalogue with every theme of the world table and no level yet.
    static MapAssetManager WithDefaultThemes();

    // The key of an asset name: the name with every ".json" removed.
    static std::string KeyOf(std::string_view assetName);

    // Adds a level text. Refused (false, logged) when an asset with the same key is already
    // held: "level1_1" and "level1_1.json" would be one map with two contents.
    bool AddTextMap(std::string name, std::string text);
    // Adds every "*.json" file of a folder, in name order; returns how many were added.
    // Unreadable files and duplicates are logged and skipped.
    std::size_t LoadFolder(const std::filesystem::path& folder);
    const std::vector<TextMap>& textMaps() const { return textMaps_; }

    // The level text of a map name (exact, case-sensitive), or null. The text stays valid
    // until the next AddTextMap.
    const std::string* LoadMap(std::string_view mapName);
    // Whether the catalogue holds a level text for the map name (exact, case-sensitive).
    bool Holds(std::string_view mapName) const;
    // The theme of a map name: of its world's pair (WorldThemes), the first when the name has
    // a "_" and the piece after it (with every "level" removed) is the integer 1 or 3, the
    // second in every other case. A level file that names its own theme passes it as
    // `namedTheme`, which then wins. Null (logged) when the catalogue lacks that theme.
    const TilesetManager* GetTileSetManager(std::string_view mapName, std::string_view namedTheme = {}) const;
    // The theme of that name, or null.
    const TilesetManager* FindTheme(std::string_view name) const;
    // Which of its world's two themes a map name is drawn with: 0 or 1.
    static std::size_t ThemeIndexFor(std::string_view mapName);

private:
    void BuildDictionary();

    std::vector<TextMap> textMaps_;
    // Map name to index in textMaps_, built at the first lookup after a change.
    std::unordered_map<std::string, std::size_t> dictMap_;
    bool dictionaryBuilt_ = false;
};

}  // namespace game
