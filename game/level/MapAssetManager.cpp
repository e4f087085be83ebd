/*
 * Holds level texts in a list and finds them by key through an index that is rebuilt lazily.
 * Adding a text marks the index stale, and the next LoadMap rebuilds it before looking up. Tile
 * themes are a separate list searched by name, with the name taken from the level file or, failing
 * that, from the map name.
 */
#include "game/level/MapAssetManager.h"

#include <algorithm>

#include "game/data/TextRules.h"
#include "game/level/WorldThemes.h"
#include "platform/engine/Log.h"
#include "platform/engine/TextFile.h"

namespace game {
namespace {

bool ReadWholeFile(const std::filesystem::path& path, std::string& text, std::string& error) {
    std::optional<std::string> content = engine::ReadTextFile(path, error);
    if (!content) return false;
    text = std::move(*content);
    return true;
}

}  // namespace

MapAssetManager MapAssetManager::WithDefaultThemes() {
    MapAssetManager catalogue;
    for (const std::string_view theme : WorldThemes::AllThemes()) {
        catalogue.tileMapManager.push_back(TilesetManager::ForTheme(theme));
    }
    return catalogue;
}

std::string MapAssetManager::KeyOf(std::string_view assetName) { return TextRules::RemoveAll(assetName, ".json"); }

bool MapAssetManager::AddTextMap(std::string name, std::string text) {
    const std::string key = KeyOf(name);
    const auto clash = std::find_if(textMaps_.begin(), textMaps_.end(),
                                    [&key](const TextMap& held) { return KeyOf(held.name) == key; });
    if (clash != textMaps_.end()) {
        engine::Log::Error("level catalogue: ", TextRules::Shown(name), " is the same map as ",
                           TextRules::Shown(clash->name), "; keeping the first");
        return false;
    }
    // The key was computed before this move empties the name. Growing the list may move the held
    // texts, which ends the life of pointers LoadMap gave out.
    textMaps_.push_back({std::move(name), std::move(text)});
    dictionaryBuilt_ = false;
    return true;
}

std::size_t MapAssetManager::LoadFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.is_regular_file(error) && entry.path().extension() == ".json") files.push_back(entry.path());
    }
    if (error) engine::Log::Error("level catalogue: cannot list ", folder.string(), ": ", error.message());
    // Directory order is unspecified, so sorting decides which duplicate wins: "a.json" comes
    // before "a.json.json", both have the key "a", and the first is kept.
    std::sort(files.begin(), files.end());
    std::size_t added = 0;
    for (const auto& path : files) {
        std::string text;
        std::string problem;
        if (!ReadWholeFile(path, text, problem)) {
            engine::Log::Error("level catalogue: ", problem);
            continue;
        }
        if (AddTextMap(path.filename().string(), std::move(text))) ++added;
    }
    return added;
}

void MapAssetManager::BuildDictionary() {
    dictMap_.clear();
    // Stores positions, not pointers, so entries don't depend on where the list keeps its texts.
    for (std::size_t i = 0; i < textMaps_.size(); ++i) dictMap_.emplace(KeyOf(textMaps_[i].name), i);
    dictionaryBuilt_ = true;
}

const std::string* MapAssetManager::LoadMap(std::string_view mapName) {
    if (!dictionaryBuilt_) BuildDictionary();
    // The name is looked up as given, without KeyOf: "level1_1" can match, "level1_1.json" can't.
    const auto found = dictMap_.find(std::string(mapName));
    return found == dictMap_.end() ? nullptr : &textMaps_[found->second].text;
}

bool MapAssetManager::Holds(std::string_view mapName) const {
    // Scans the list instead of the index, so it can stay const and gives the right answer even
    // while the index is stale.
    return std::any_of(textMaps_.begin(), textMaps_.end(),
                       [mapName](const TextMap& held) { return KeyOf(held.name) == mapName; });
}

std::size_t MapAssetManager::ThemeIndexFor(std::string_view mapName) {
    if (!TextRules::Contains(mapName, "_")) return 1;
    const std::string id = TextRules::RemoveAll(mapName, "level");
    const std::vector<std::string_view> pieces = TextRules::Split(id, '_');
    // The early return above ensures a "_" is present, and removing "level" can't take it out.
    // "level1_3" becomes "1_3", whose second piece 3 gives 0; "level1_2" gives 1. A piece that
    // isn't an integer leaves the optional empty, which equals neither number, so it gives 1 as
    // well.
    const std::optional<int> level = TextRules::ParseInt32(pieces[1]);
    return (level == 1 || level == 3) ? 0 : 1;
}

// The pointer refers into the public theme list, so it holds only until that list is changed.
const TilesetManager* MapAssetManager::FindTheme(std::string_view name) const {
    const auto found = std::find_if(tileMapManager.begin(), tileMapManager.end(),
                                    [name](const TilesetManager& theme) { return theme.name == name; });
    return found == tileMapManager.end() ? nullptr : &*found;
}

const TilesetManager* MapAssetManager::GetTileSetManager(std::string_view mapName, std::string_view namedTheme) const {
    const std::string_view theme = namedTheme.empty() ? WorldThemes::ThemeOf(mapName) : namedTheme;
    // The fallback note is logged only when the theme came from the map name; a theme named by the
    // level file has nothing to do with the world's own pair.
    if (namedTheme.empty()) {
        if (const auto world = WorldThemes::WorldOf(mapName); world && !WorldThemes::HasOwnThemes(*world)) {
            engine::Log::Debug("level catalogue: world ", *world, " has no themes of its own yet; map ",
                               TextRules::Shown(mapName), " is drawn with world ", WorldThemes::kFallbackWorld,
                               "'s ", theme);
        }
    }
    if (const TilesetManager* found = FindTheme(theme)) return found;
    engine::Log::Error("level catalogue: no tile theme ", TextRules::Shown(theme), " for map ", TextRules::Shown(mapName));
    return nullptr;
}

}  // namespace game
