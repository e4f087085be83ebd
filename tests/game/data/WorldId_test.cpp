// The two forms of world id, and map names made from them.
#include "game/data/WorldId.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(WorldId, KnowsMainLevelsAndBonusAreas) {
    struct Case {
        const char* id;
        bool main;
        bool bonus;
    };
    // The rows sit on the edges. 8_4 is a main level, while 9_1, 1_5 and 0_1 each step just
    // outside. For bonus areas 89 and 110 pass, but 10, 01 and 1100 do not. No id is of both
    // kinds.
    const Case cases[] = {
        {"1_1", true, false},   {"8_4", true, false},  {"4_2", true, false}, {"9_1", false, false},
        {"1_5", false, false},  {"0_1", false, false}, {"1_", false, false}, {"_1", false, false},
        {"11_1", false, false}, {"11", false, true},   {"12", false, true},  {"89", false, true},
        {"110", false, true},   {"10", false, false},  {"1", false, false},  {"1100", false, false},
        {"01", false, false},   {"", false, false},    {"a1", false, false}, {"1a", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WorldId::IsMainLevel(c.id), c.main) << c.id;
        EXPECT_EQ(WorldId::IsBonusArea(c.id), c.bonus) << c.id;
    }
}

TEST(WorldId, MapNamesAreLevelFollowedByAnId) {
    EXPECT_EQ(WorldId::MapName("1_1"), "level1_1");
    EXPECT_TRUE(WorldId::IsMapName("level1_1"));
    EXPECT_TRUE(WorldId::IsMapName("level11"));
    EXPECT_FALSE(WorldId::IsMapName("level"));
    EXPECT_FALSE(WorldId::IsMapName("1_1"));
    EXPECT_FALSE(WorldId::IsMapName("Level1_1"));
    // The right prefix is not enough: what follows has to be a world id, so pieces of a path
    // cannot become part of a map name.
    EXPECT_FALSE(WorldId::IsMapName("level../x"));
}

}  // namespace
}  // namespace game
