// The level checker's play checks on the fixture maps of tests/data/levels: each map shows
// one fault, which must be reported with its cell; the fair course has none.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/level/LevelChecker.h"
#include "platform/engine/TextFile.h"

namespace game {
namespace {

struct FaultCase {
    std::string file;
    std::string expected;  // a piece of one reported problem, cell and all
};

void PrintTo(const FaultCase& c, std::ostream* out) { *out << c.file; }

std::vector<std::string> Check(const std::string& file) {
    const std::filesystem::path path = std::filesystem::path(QUILLORUN_SOURCE_DIR) / "tests" / "data" / "levels" / file;
    const std::optional<std::string> text = engine::ReadTextFile(path);
    EXPECT_TRUE(text) << path;
    if (!text) return {};
    return LevelChecker::CheckSource(*text, file).Messages();
}

std::string Joined(const std::vector<std::string>& messages) {
    std::string all;
    for (const std::string& message : messages) all += message + "\n";
    return all;
}

class PlayChecksFixtures : public ::testing::TestWithParam<FaultCase> {};

TEST_P(PlayChecksFixtures, ReportsTheFaultWithItsCell) {
    const std::string all = Joined(Check(GetParam().file));
    EXPECT_NE(all.find(GetParam().expected), std::string::npos) << all;
}

INSTANTIATE_TEST_SUITE_P(
    Faults, PlayChecksFixtures,
    ::testing::Values(
        FaultCase{"fault_block_on_platform.txt", "cell (12, 13): box with coins has no free cell under it"},
        FaultCase{"fault_block_too_high.txt", "cell (12, 12): box with a mushroom has no floor 1 to 3 cells below it"},
        FaultCase{"fault_unreached.txt", "cell (12, 12): coin is out of the hero's reach"},
        FaultCase{"fault_unreached.txt", "cell (10, 13): the platform here is out of the hero's reach"},
        FaultCase{"fault_wide_gap.txt", "the way on stops at cell (11, 18): a gap of 8 cells"},
        FaultCase{"fault_sideways_short.txt", "the way on stops at cell (19, 17): a gap of 8 cells"},
        FaultCase{"fault_high_wall.txt", "the way on stops at cell (13, 18): a wall of 6 cells"},
        FaultCase{"fault_deep_drop.txt", "cell (4, 11): a drop of 26 cells to row 37 is deeper than the view's 13 rows"},
        FaultCase{"fault_walker_at_start.txt", "cell (3, 18): the enemy at cell (7, 18) reaches this start point in 1.4 s"}),
    [](const ::testing::TestParamInfo<FaultCase>& param) {
        std::string name = param.param.file.substr(0, param.param.file.find('.'));
        for (char& ch : name) ch = ch == '_' ? 'x' : ch;
        return name + std::to_string(param.index);
    });

TEST(PlayChecks, AFairCourseHasNoProblems) { EXPECT_EQ(Joined(Check("fair_course.txt")), ""); }

// The slab shuttles about five cells right of its cell, so the hero stands on it all along
// that path and jumps the rest of a gap too wide to jump from the bank.
TEST(PlayChecks, ASidewaysPlatformCarriesTheHeroOverAWideGap) {
    EXPECT_EQ(Joined(Check("sideways_crossing.txt")), "");
}

// Each fixture shows its own fault and no other kind.
TEST(PlayChecks, EachFaultMapShowsOneKindOfFault) {
    EXPECT_EQ(Check("fault_walker_at_start.txt").size(), 1u);
    EXPECT_EQ(Check("fault_wide_gap.txt").size(), 1u);
    EXPECT_EQ(Check("fault_sideways_short.txt").size(), 1u);
    EXPECT_EQ(Check("fault_high_wall.txt").size(), 1u);
    EXPECT_EQ(Check("fault_deep_drop.txt").size(), 1u);
}

}  // namespace
}  // namespace game
