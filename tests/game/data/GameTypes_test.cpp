// The shared enums: stored power-state numbers and the item names reward strings use.
#include "game/data/GameTypes.h"

#include <gtest/gtest.h>
#include <string>

namespace game {
namespace {

TEST(GameTypes, PowerStatesComeOnlyFromTheNumbersTheGameWrites) {
    EXPECT_EQ(PlayerStateFromInt(0), PlayerState::NORMAL);
    EXPECT_EQ(PlayerStateFromInt(1), PlayerState::BIG);
    EXPECT_EQ(PlayerStateFromInt(2), PlayerState::SPECIAL);
    // -1 and 3 lie just outside the accepted 0 to 2. The empty result leaves the fallback to the
    // caller, and GameData::LoadData picks NORMAL.
    for (const int bad : {-1, 3, 100}) EXPECT_FALSE(PlayerStateFromInt(bad).has_value()) << bad;
}

TEST(GameTypes, ItemNamesAreTheMemberNames) {
    // The name becomes part of a longer string, so renaming an enum member would change that
    // string as well.
    EXPECT_EQ("shop_item_" + std::string(ItemName(Item::MUSHROOM)), "shop_item_MUSHROOM");
    EXPECT_EQ(ItemName(Item::NONE), "NONE");
    EXPECT_EQ(ItemName(Item::COIN), "COIN");
    EXPECT_EQ(ItemName(Item::BULLET), "BULLET");
    EXPECT_EQ(ItemName(Item::LIVE), "LIVE");
    EXPECT_EQ(ItemName(Item::SHIELD), "SHIELD");
    // Fixes the number of the last name checked, so inserting a member before it fails here.
    EXPECT_EQ(static_cast<int>(Item::SHIELD), 5);
}

}  // namespace
}  // namespace game
