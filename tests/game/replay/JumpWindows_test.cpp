// Jump windows on a small level of their own: one gap between the start and the flag, so a
// single jump decides the run. Every take-off frame is tried by brute force, and the window
// the measure reports must be exactly the run of finishing frames around the recorded one.
#include "game/replay/JumpWindows.h"

#include <gtest/gtest.h>

#include "game/level/LevelSketchCompiler.h"
#include "game/level/MapAssetManager.h"
#include "platform/engine/Log.h"

namespace game {
namespace {

// A gap four cells wide at columns 14 to 17, the flag at column 30.
constexpr const char* kSketch = R"([level]
name = level2_1
[map]
........................................
........................................
........................................
........................................
........................................
........................................
........................................
........................................
........................................
........................................
##############....######################
##############....######################
[items]
........................................
........................................
........................................
........................................
........................................
........................................
........................................
........................................
........................................
.S............................F.........
........................................
........................................
)";

constexpr int kFrames = 400;
constexpr int kHold = 18;  // frames the jump is held

class JumpWindowsTest : public ::testing::Test {
protected:
    void SetUp() override {
        const SketchCompileResult compiled = LevelSketchCompiler::Compile(kSketch, "gap.txt");
        ASSERT_TRUE(compiled.Ok()) << compiled.problems.Text();
        ASSERT_TRUE(catalogue.AddTextMap("level2_1.json", compiled.json));
    }

    static Replay RunAndJumpAt(int press) {
        Replay replay;
        replay.mapName = "level2_1";
        replay.jump = ReplayJump::Forgiving;
        replay.frames = kFrames;
        replay.events = {{0, engine::Key::D, true},
                         {press, engine::Key::Space, true},
                         {press + kHold, engine::Key::Space, false}};
        return replay;
    }

    bool Finishes(const Replay& replay) {
        ReplayRunner::Options options;
        options.stopAtDeath = true;
        const ReplayOutcome outcome = runner.Run(replay, options);
        return outcome.finished && outcome.deaths == 0;
    }

    MapAssetManager catalogue = MapAssetManager::WithDefaultThemes();
    ReplayRunner runner{catalogue, std::nullopt};
    engine::ScopedLogCapture quiet;
};

TEST_F(JumpWindowsTest, TheWindowIsTheRunOfTakeOffFramesThatStillFinish) {
    std::vector<int> finishing;
    for (int press = 1; press < 120; ++press) {
        if (Finishes(RunAndJumpAt(press))) finishing.push_back(press);
    }
    ASSERT_GE(finishing.size(), 3u) << "the gap can be jumped";
    const int middle = finishing[finishing.size() / 2];
    int first = middle;
    int last = middle;
    while (std::find(finishing.begin(), finishing.end(), first - 1) != finishing.end()) --first;
    while (std::find(finishing.begin(), finishing.end(), last + 1) != finishing.end()) ++last;
    ASSERT_LT(last - first, 2 * JumpWindows::kReach) << "the window is narrower than the search";

    const std::vector<JumpWindow> windows = JumpWindows::Measure(runner, RunAndJumpAt(middle));
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(windows[0].pressFrame, middle);
    EXPECT_EQ(middle + windows[0].earliest, first);
    EXPECT_EQ(middle + windows[0].latest, last);
    EXPECT_EQ(windows[0].Width(), last - first + 1);
}

TEST_F(JumpWindowsTest, ARunThatDoesNotFinishHasNoWindows) {
    Replay standing = RunAndJumpAt(5);
    standing.events.erase(standing.events.begin());  // never walks
    EXPECT_TRUE(JumpWindows::Measure(runner, standing).empty());
}

TEST_F(JumpWindowsTest, AJumpIsNotMovedOntoItsNeighbourOrBeforeTheStart) {
    Replay twice = RunAndJumpAt(10);
    twice.events.push_back({40, engine::Key::Space, true});
    twice.events.push_back({50, engine::Key::Space, false});
    EXPECT_TRUE(JumpWindows::Moved(twice, 1, 11));   // released at 39, a frame before the next press
    EXPECT_FALSE(JumpWindows::Moved(twice, 1, 12));  // would release on the next press's frame
    EXPECT_FALSE(JumpWindows::Moved(twice, 3, -12)); // the second press onto the first release
    EXPECT_FALSE(JumpWindows::Moved(twice, 1, -11)); // before frame 0
    EXPECT_FALSE(JumpWindows::Moved(twice, 0, 1));   // not a jump
    const std::optional<Replay> later = JumpWindows::Moved(twice, 1, 5);
    ASSERT_TRUE(later);
    EXPECT_EQ(later->events[1].frame, 15);
    EXPECT_EQ(later->events[2].frame, 15 + kHold);
}

}  // namespace
}  // namespace game
