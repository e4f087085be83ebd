/*
 * Answers which levels can be entered by combining the id rules of WorldId and LevelProgress with
 * one shared catalogue pointer, set through Use. NextExisting and FurthestUnlocked both go through
 * Exists, so changing the catalogue changes all their answers.
 */
#include "game/level/LevelFiles.h"

#include "game/data/TextRules.h"
#include "game/data/WorldId.h"
#include "game/level/LevelProgress.h"
#include "game/level/MapAssetManager.h"

namespace game {
namespace {

const MapAssetManager* catalogueInUse = nullptr;

// Main levels in play order: world first, then level.
int OrderOf(std::string_view worldId) {
    // Both pieces are indexed unchecked, so the id must contain "_"; FurthestUnlocked tests
    // IsMainLevel before it passes an id here.
    const std::vector<std::string_view> pieces = TextRules::Split(worldId, '_');
    const std::optional<int> world = TextRules::ParseInt32(pieces[0]);
    const std::optional<int> level = TextRules::ParseInt32(pieces[1]);
    // "2_1" gives 201 and "1_4" gives 104, so the world outweighs the level while levels stay
    // below 100.
    return world.value_or(0) * 100 + level.value_or(0);
}

}  // namespace

void LevelFiles::Use(const MapAssetManager* catalogue) { catalogueInUse = catalogue; }

bool LevelFiles::Exists(std::string_view worldId) {
    if (!WorldId::IsValid(worldId)) return false;
    if (catalogueInUse == nullptr) return true;
    return catalogueInUse->Holds(WorldId::MapName(worldId));
}

std::optional<std::string> LevelFiles::NextExisting(std::string_view worldId) {
    std::optional<std::string> next = LevelProgress::NextWorldId(worldId);
    // After the last level of the game the rule gives the same level again: nothing follows.
    if (!next || *next == worldId || !Exists(*next)) return std::nullopt;
    return next;
}

std::string LevelFiles::FurthestUnlocked(std::string_view unlockList) {
    std::string furthest(WorldId::kFirst);
    for (const std::string_view id : TextRules::Split(unlockList, ':')) {
        if (!WorldId::IsMainLevel(id) || !Exists(id)) continue;
        if (OrderOf(id) > OrderOf(furthest)) furthest = std::string(id);
    }
    return furthest;
}

}  // namespace game
