// The level catalogue: the level files as named texts and the two tile themes. The game
// scene's builder asks it for the text of a map name and for that map's theme.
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
    // The first theme is used by levels 1 and 3 of each world, the second by all others.
    std::vector<TilesetManager> tileMapManager;

    // A catalogue with the overworld and underground themes and no level yet.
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
    // The theme of a map name: the first theme when the name has a "_" and the piece after
    // it (with every "level" removed) is the integer 1 or 3; the second in every other case.
    // Null (logged) when the catalogue lacks that theme.
    const TilesetManager* GetTileSetManager(std::string_view mapName) const;
    // Which theme GetTileSetManager picks: 0 or 1.
    static std::size_t ThemeIndexFor(std::string_view mapName);

private:
    void BuildDictionary();

    std::vector<TextMap> textMaps_;
    // Map name to index in textMaps_, built at the first lookup after a change.
    std::unordered_map<std::string, std::size_t> dictMap_;
    bool dictionaryBuilt_ = false;
};

}  // namespace game
