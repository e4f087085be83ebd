#include "game/level/MapAssetManager.h"

#include <algorithm>

#include "game/data/TextRules.h"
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
    catalogue.tileMapManager = {TilesetManager::ForTheme("overworld"), TilesetManager::ForTheme("underground")};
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
    for (std::size_t i = 0; i < textMaps_.size(); ++i) dictMap_.emplace(KeyOf(textMaps_[i].name), i);
    dictionaryBuilt_ = true;
}

const std::string* MapAssetManager::LoadMap(std::string_view mapName) {
    if (!dictionaryBuilt_) BuildDictionary();
    const auto found = dictMap_.find(std::string(mapName));
    return found == dictMap_.end() ? nullptr : &textMaps_[found->second].text;
}

std::size_t MapAssetManager::ThemeIndexFor(std::string_view mapName) {
    if (!TextRules::Contains(mapName, "_")) return 1;
    const std::string id = TextRules::RemoveAll(mapName, "level");
    const std::vector<std::string_view> pieces = TextRules::Split(id, '_');
    const std::optional<int> level = TextRules::ParseInt32(pieces[1]);
    return (level == 1 || level == 3) ? 0 : 1;
}

const TilesetManager* MapAssetManager::GetTileSetManager(std::string_view mapName) const {
    const std::size_t index = ThemeIndexFor(mapName);
    if (index < tileMapManager.size()) return &tileMapManager[index];
    engine::Log::Error("level catalogue: no tile theme ", index + 1, " for map ", TextRules::Shown(mapName));
    return nullptr;
}

}  // namespace game
