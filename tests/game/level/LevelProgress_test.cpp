// The rules from one level to the next: the next world id, the level a bonus sub-area's
// finish counts for, and the unlocked-levels list.
#include "game/level/LevelProgress.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace game {
namespace {

TEST(LevelProgress, TheNextLevelIsTheNextOfTheWorldThenTheFirstOfTheNextWorld) {
    struct Case {
        const char* id;
        std::optional<std::string> next;
    };
    const Case cases[] = {
        {"1_1", "1_2"},
        {"1_3", "1_4"},
        {"1_4", "2_1"},
        {"7_4", "8_1"},
        {"8_3", "8_4"},
        {"8_4", "8_4"},   // the last level leads to itself
        {"01_3", "1_4"},  // the pieces are read as numbers
        // Nothing a level file could be found for.
        {"11", std::nullopt},
        {"", std::nullopt},
        {"1_", std::nullopt},
        {"x_1", std::nullopt},
        {"1_x", std::nullopt},
        {"8_5", std::nullopt},
        {"9_4", std::nullopt},
        {"1_-3", std::nullopt},
        {"0_2", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(LevelProgress::NextWorldId(c.id), c.next) << c.id;
}

TEST(LevelProgress, ABonusAreaFinishCountsForTheLevelItsExitPipesLeadTo) {
    struct Case {
        const char* mapName;
        std::vector<std::string> exitPipeLevels;
        std::optional<std::string> next;
    };
    const Case cases[] = {
        {"level1_3", {}, "1_4"},
        {"level1_3", {"level5_1"}, "1_4"},  // a main level ignores its pipes
        {"level11", {"level1_1"}, "1_2"},
        {"level11", {"level1_1", "level2_3"}, "2_4"},  // the last exit pipe counts
        {"level12", {}, std::nullopt},                 // no way back: nothing to save
        {"level12", {"level13"}, std::nullopt},
        {"", {}, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LevelProgress::NextAfterFinish(c.mapName, c.exitPipeLevels), c.next) << c.mapName;
    }
}

TEST(LevelProgress, AnUnlockedLevelIsAppendedOnceAndOnlyAMainLevelIs) {
    const std::string through32 = "1_1:1_2:1_3:1_4:2_1:2_2:2_3:2_4:3_1:3_2";
    EXPECT_EQ(LevelProgress::WithUnlocked(through32, "3_3"), through32 + ":3_3");
    EXPECT_EQ(LevelProgress::WithUnlocked(through32 + ":3_3", "3_3"), through32 + ":3_3");
    EXPECT_EQ(LevelProgress::WithUnlocked("1_1:1_2", "1_2"), "1_1:1_2");
    EXPECT_EQ(LevelProgress::WithUnlocked("1_1:1_2", "13"), "1_1:1_2");
    EXPECT_EQ(LevelProgress::WithUnlocked("1_1", "1_x"), "1_1");
    EXPECT_EQ(LevelProgress::WithUnlocked("1_1", ""), "1_1");
}

TEST(LevelProgress, AMapNameLosesEveryLevelPrefix) {
    EXPECT_EQ(LevelProgress::WorldIdOf("level1_3"), "1_3");
    EXPECT_EQ(LevelProgress::WorldIdOf("level11"), "11");
    EXPECT_EQ(LevelProgress::WorldIdOf("levellevel2_1"), "2_1");
    EXPECT_EQ(LevelProgress::WorldIdOf("3_2"), "3_2");
}

}  // namespace
}  // namespace game
