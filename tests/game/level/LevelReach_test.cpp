// The checker's map of where the hero can get to, as the solver scores runs with it: a pipe
// into a bonus area is a way on, but no shortcut along the level's route.
#include "game/level/LevelReach.h"

#include <gtest/gtest.h>

#include <string>

#include "game/level/LevelFileReader.h"
#include "game/level/LevelSketchCompiler.h"

namespace game {
namespace {

// A flat level of 40 columns: the start, a pipe down into bonus room 81 at column 8, the
// pipe that brings the hero back at column 30, and the flag at column 36.
std::string SketchWithABonusPipe() {
    std::string text = "[level]\nname = level8_1\n[map]\n";
    const std::string empty(40, '.');
    for (int row = 0; row < 16; ++row) text += empty + "\n";
    std::string pipes = empty;
    pipes.replace(8, 2, "PP");
    std::string both = pipes;
    both.replace(30, 2, "PP");
    text += pipes + "\n" + both + "\n" + both + "\n";
    text += std::string(40, '#') + "\n" + std::string(40, '#') + "\n[items]\n";
    for (int row = 0; row < 21; ++row) {
        std::string line = empty;
        if (row == 18) line.replace(2, 1, "S"), line.replace(36, 1, "F");
        text += line + "\n";
    }
    text += "[pipes]\n8 15 2 4 toi_level81\n30 16 2 3 ra_level81\n";
    return text;
}

TEST(LevelReach, ATripThroughABonusAreaIsNoShortcutAlongTheRoute) {
    const SketchCompileResult compiled = LevelSketchCompiler::Compile(SketchWithABonusPipe(), "bonus_pipe.txt");
    ASSERT_TRUE(compiled.problems.Empty()) << compiled.problems.Text();
    LevelReadResult read = LevelFileReader::Read(compiled.json, "bonus_pipe.json");
    ASSERT_TRUE(read.Ok());
    const LevelCells cells(*read.level);
    const LevelReach reach(cells);
    ASSERT_TRUE(reach.TargetReached());
    const auto onThePipe = reach.CostToGo(8, 15);
    const auto pastThePipe = reach.CostToGo(11, 18);
    ASSERT_TRUE(onThePipe && pastThePipe);
    EXPECT_GT(*onThePipe, *pastThePipe) << "standing in the pipe's mouth is not further along than the floor past it";
}

}  // namespace
}  // namespace game
