/*
 * Maps the ids of the "Item" and "Monster" layers to catalogue field names through two constant
 * tables. The public lookups all scan a table through Find, and the template queries pass the
 * entry found on to FieldOf. The tables and their texts have static storage, so the spans,
 * pointers and views handed out stay valid for the whole run.
 */
#include "game/level/LevelIds.h"

#include <array>

namespace game {
namespace {

// Several ids may share a template, as 41 and 42 do, but each id should appear once because a
// lookup stops at the first match. The array takes its size from the rows.
constexpr std::array kItems = {
    LevelIdEntry{5, "templateBrickBlock", "brick block"},
    LevelIdEntry{7, "templateBoxCoin", "box with coins"},
    LevelIdEntry{24, "templateSpring", "spring"},
    LevelIdEntry{26, "templateCoin", "coin"},
    LevelIdEntry{LevelIds::kFinishPoint, "templateFinishPoint", "finish point"},
    LevelIdEntry{32, "templateVerticalPlatform", "vertical platform"},
    LevelIdEntry{33, "templateCannon", "cannon"},
    LevelIdEntry{34, "templateFireball", "fireball"},
    LevelIdEntry{36, "templateBrickBlockCoin", "brick block with coins"},
    LevelIdEntry{37, "templatebrickBlockLive", "brick block with an extra life"},
    LevelIdEntry{38, "templateBoxMushroom", "box with a mushroom"},
    LevelIdEntry{39, "templateBoxBullet", "box with a bullet power-up"},
    LevelIdEntry{40, "templateHiddenShield", "hidden block with a shield"},
    LevelIdEntry{41, "templateTileForEnemy", "enemy tile"},
    LevelIdEntry{42, "templateTileForEnemy", "enemy tile"},
    LevelIdEntry{43, "templateBoxShield", "box with a shield"},
    LevelIdEntry{44, "templateBoxLive", "box with an extra life"},
    LevelIdEntry{LevelIds::kPlayerStart, "", "the hero's start cell"},
    LevelIdEntry{46, "templateHiddenLive", "hidden block with an extra life"},
    LevelIdEntry{47, "templateHiddenCoin", "hidden block with a coin"},
    LevelIdEntry{48, "templateHiddenMushroom", "hidden block with a mushroom"},
    LevelIdEntry{49, "templateBrickBlockShield", "brick block with a shield"},
    LevelIdEntry{50, "templateHiddenBullet", "hidden block with a bullet power-up"},
    LevelIdEntry{51, "templateBrickBlockBullet", "brick block with a bullet power-up"},
    LevelIdEntry{52, "templateGift", "gift box"},
    LevelIdEntry{53, "templateHorizontalPlatform", "sideways platform"},
    LevelIdEntry{LevelIds::kLava, "templateLava", "lava (surface)"},
    LevelIdEntry{LevelIds::kLavaDeep, "templateLavaDeep", "lava (below the surface)"},
    LevelIdEntry{LevelIds::kWater, "templateWater", "water (surface)"},
    LevelIdEntry{58, "templateFireChain", "fire chain"},
    LevelIdEntry{LevelIds::kWaterDeep, "templateWaterDeep", "water (below the surface)"},
    LevelIdEntry{LevelIds::kKey, "templateItemkey", "key"},
};

// Monsters are looked up apart from items, so an id has meaning only together with its layer: 57
// is the boss here and is not listed among the items.
constexpr std::array kMonsters = {
    LevelIdEntry{LevelIds::kDragon, "dragon", "dragon"},
    LevelIdEntry{19, "mushroom", "walking mushroom"},
    LevelIdEntry{20, "tortoiseJump", "jumping tortoise"},
    LevelIdEntry{21, "plant", "plant"},
    LevelIdEntry{27, "tortoiseMove", "walking tortoise"},
    LevelIdEntry{28, "tortoiseFly", "flying tortoise"},
    LevelIdEntry{29, "tortoisePoison", "spiked tortoise"},
    LevelIdEntry{57, "boss", "boss"},
    LevelIdEntry{LevelIds::kFish, "fish", "fish"},
};

// Returns null for an id that is not in the table, so callers must test the pointer before using
// it.
const LevelIdEntry* Find(std::span<const LevelIdEntry> table, int id) {
    for (const LevelIdEntry& entry : table) {
        if (entry.id == id) return &entry;
    }
    return nullptr;
}

// Treats an unlisted id and an entry without a template alike. Item 7 gives "templateBoxCoin",
// while the start cell 45 gives nothing although FindItem does return its entry.
std::optional<std::string_view> FieldOf(const LevelIdEntry* entry) {
    if (entry == nullptr || entry->templateField.empty()) return std::nullopt;
    return entry->templateField;
}

}  // namespace

std::span<const LevelIdEntry> LevelIds::ItemTable() { return kItems; }
std::span<const LevelIdEntry> LevelIds::MonsterTable() { return kMonsters; }
const LevelIdEntry* LevelIds::FindItem(int id) { return Find(kItems, id); }
const LevelIdEntry* LevelIds::FindMonster(int id) { return Find(kMonsters, id); }
std::optional<std::string_view> LevelIds::ItemTemplateField(int id) { return FieldOf(FindItem(id)); }
std::optional<std::string_view> LevelIds::MonsterTemplateField(int id) { return FieldOf(FindMonster(id)); }

}  // namespace game
