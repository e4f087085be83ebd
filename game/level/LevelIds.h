// What the numbers of a level file's "Item" and "Monster" layers place: each id names the
// field of the level catalogue that holds its template. Ids not listed place nothing.
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace game {

struct LevelIdEntry {
    int id;
    std::string_view templateField;  // empty for the hero's start cell, which places nothing
    std::string_view places;         // what a designer sees, for listings and messages
};

class LevelIds final {
public:
    LevelIds() = delete;

    static constexpr int kPlayerStart = 45;  // "Item": the hero's start cell
    static constexpr int kFinishPoint = 31;  // "Item": ends a main level
    static constexpr int kKey = 62;          // "Item": the castle key that ends a world
    static constexpr int kDragon = 14;       // "Monster": stands 1.5 units lower than the rest
    static constexpr int kFish = 63;         // "Monster": waits behind the water it leaps from
    // "Item": pit fills, a surface cell over deep cells of the same liquid.
    static constexpr int kLava = 54;
    static constexpr int kLavaDeep = 55;
    static constexpr int kWater = 56;
    static constexpr int kWaterDeep = 59;

    static std::span<const LevelIdEntry> ItemTable();
    static std::span<const LevelIdEntry> MonsterTable();

    static const LevelIdEntry* FindItem(int id);
    static const LevelIdEntry* FindMonster(int id);
    // The catalogue field of a template-placing id; nothing for the start cell and unknown ids.
    static std::optional<std::string_view> ItemTemplateField(int id);
    static std::optional<std::string_view> MonsterTemplateField(int id);
};

}  // namespace game
