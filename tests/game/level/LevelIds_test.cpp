// The id tables of the "Item" and "Monster" layers.
#include "game/level/LevelIds.h"

#include <gtest/gtest.h>
#include <map>

namespace game {
namespace {

TEST(LevelIds, ItemIdsNameTheirCatalogueField) {
    // Ids 41 and 42 share one field, so a field does not lead back to a single id. Names are
    // compared exactly, including the small b in "templatebrickBlockLive".
    const std::map<int, std::string_view> expected = {
        {5, "templateBrickBlock"},      {7, "templateBoxCoin"},       {24, "templateSpring"},
        {26, "templateCoin"},           {31, "templateFinishPoint"},  {32, "templateVerticalPlatform"},
        {33, "templateCannon"},         {34, "templateFireball"},     {36, "templateBrickBlockCoin"},
        {37, "templatebrickBlockLive"}, {38, "templateBoxMushroom"},  {39, "templateBoxBullet"},
        {40, "templateHiddenShield"},   {41, "templateTileForEnemy"}, {42, "templateTileForEnemy"},
        {43, "templateBoxShield"},      {44, "templateBoxLive"},      {46, "templateHiddenLive"},
        {47, "templateHiddenCoin"},     {48, "templateHiddenMushroom"}, {49, "templateBrickBlockShield"},
        {50, "templateHiddenBullet"},   {51, "templateBrickBlockBullet"}, {52, "templateGift"},
        {53, "templateHorizontalPlatform"}, {54, "templateLava"},     {55, "templateLavaDeep"},
        {56, "templateWater"},          {58, "templateFireChain"},    {59, "templateWaterDeep"},
        {62, "templateItemkey"},
    };
    // The range runs past both ends of the table, 5 to 62, so gaps and a negative id are checked
    // as well: 6 must give no field, and so must 45.
    for (int id = -1; id <= 70; ++id) {
        const auto found = expected.find(id);
        EXPECT_EQ(LevelIds::ItemTemplateField(id),
                  found == expected.end() ? std::nullopt : std::optional<std::string_view>(found->second))
            << id;
    }
    // The start cell is an id that places nothing.
    ASSERT_NE(LevelIds::FindItem(LevelIds::kPlayerStart), nullptr);
    EXPECT_EQ(LevelIds::kPlayerStart, 45);
    // The 31 ids above plus the start cell make 32 rows. A row added to the table without an entry
    // here fails this count, even if its id is above 70.
    EXPECT_EQ(LevelIds::ItemTable().size(), expected.size() + 1);
}

TEST(LevelIds, MonsterIdsNameTheirCatalogueField) {
    // An id counts only within its own layer: 26 is a coin among the items but places no monster.
    const std::map<int, std::string_view> expected = {
        {14, "dragon"},       {19, "mushroom"}, {20, "tortoiseJump"}, {21, "plant"},
        {27, "tortoiseMove"}, {28, "tortoiseFly"}, {29, "tortoisePoison"}, {57, "boss"}, {63, "fish"},
    };
    for (int id = -1; id <= 70; ++id) {
        const auto found = expected.find(id);
        EXPECT_EQ(LevelIds::MonsterTemplateField(id),
                  found == expected.end() ? std::nullopt : std::optional<std::string_view>(found->second))
            << id;
    }
    // Level files store the number itself, so the constant is pinned to a literal.
    EXPECT_EQ(LevelIds::kDragon, 14);
}

}  // namespace
}  // namespace game
