// The replay runner and the solver on a small level of their own, on the real game scene:
// standing still finishes nothing, running into the gap is a death, and the solver finds a
// run over the gap and past the walker to the flag that plays back to the same finish.
#include "game/replay/ReplayRunner.h"

#include <gtest/gtest.h>
#include <sstream>

#include "game/data/DataManager.h"
#include "game/level/LevelSketchCompiler.h"
#include "game/level/MapAssetManager.h"
#include "game/replay/ReplaySolver.h"
#include "platform/engine/Log.h"
#include "platform/prefs/MemoryPreferenceStore.h"

namespace game {
namespace {

// A gap three cells wide at columns 12 to 14, a walker coming from column 24, the flag at 33.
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
............................XX..........
............................XX..........
############...#########################
############...#########################
[items]
........................................
........................................
........................................
........................................
........................................
........................................
........................................
.......?................................
........................................
.S...............................F......
........................................
........................................
[monsters]
........................................
........................................
........................................
........................................
........................................
........................................
........................................
........................................
........................................
........................m...............
........................................
........................................
)";

// Members are built in the order they are declared, so the catalogue has to stand before the
// runner that takes it. SetUp adds the map only after the runner exists, so these tests also rely
// on the runner finding maps that were added to the catalogue later.
class ReplayRunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A failed ASSERT in SetUp makes gtest skip the test body, so a sketch that does not
        // compile is reported here with its problems and not as a confusing failed run.
        const SketchCompileResult compiled = LevelSketchCompiler::Compile(kSketch, "small.txt");
        ASSERT_TRUE(compiled.Ok()) << compiled.problems.Text();
        ASSERT_TRUE(catalogue.AddTextMap("level2_1.json", compiled.json));
    }

    // A key that gets no release event stays down for the rest of the run. The seed and the jump
    // setting keep the defaults of Replay unless the test sets them afterwards.
    static Replay Holding(int frames, std::vector<ReplayEvent> events) {
        Replay replay;
        replay.mapName = "level2_1";
        replay.frames = frames;
        replay.events = std::move(events);
        return replay;
    }

    MapAssetManager catalogue = MapAssetManager::WithDefaultThemes();
    // The empty optional stands where the tests of the real levels pass a loaded hero rig, so
    // these runs need no atlas file.
    ReplayRunner runner{catalogue, std::nullopt};
    engine::ScopedLogCapture quiet;
};

TEST_F(ReplayRunnerTest, StandingStillFinishesNothingAndLeavesTheCallersSaveAlone) {
    engine::MemoryPreferenceStore callers;
    DataManager::Use(callers);
    const ReplayOutcome outcome = runner.Run(Holding(120, {}));
    // The addresses are compared, not the contents: after the run the very store that was in use
    // before must be in use again.
    EXPECT_EQ(&DataManager::Store(), &callers);
    EXPECT_TRUE(callers.Keys().empty()) << "the run saved into a store of its own";
    // The store is a local, so it is released before it goes out of scope and DataManager is not
    // left pointing at a dead object.
    DataManager::Release(callers);
    EXPECT_FALSE(outcome.finished);
    EXPECT_EQ(outcome.frames, 120);
    EXPECT_EQ(outcome.deaths, 0);
    EXPECT_EQ(outcome.coins, 0);
    EXPECT_EQ(outcome.mapAtEnd, "level2_1");
    // Without a finish the saved world is the level's own, 2_1; the solver test below sees 2_2
    // once the flag is reached.
    EXPECT_EQ(outcome.worldSaved, "2_1");
}

TEST_F(ReplayRunnerTest, ARunIsPreparedWithTheJumpSettingItsReplayNames) {
    engine::MemoryPreferenceStore store;
    DataManager::Use(store);
    // Classic comes twice so that the setting is switched in both directions; a value left over
    // from the preparation before would fail one of the steps.
    for (const ReplayJump jump : {ReplayJump::Classic, ReplayJump::Forgiving, ReplayJump::Classic}) {
        Replay replay = Holding(10, {});
        replay.jump = jump;
        ReplayRunner::PrepareRun(replay);
        EXPECT_EQ(DataManager::ClassicJump(), jump == ReplayJump::Classic) << Replay::NameOf(jump);
    }
    DataManager::Release(store);
}

TEST_F(ReplayRunnerTest, RunningIntoTheGapIsADeathAndTheRunCanStopThere) {
    // D goes down at frame 0 and is never released, so the hero walks from column 1 straight into
    // the gap at column 12.
    const Replay replay = Holding(600, {{0, engine::Key::D, true}});
    ReplayRunner::Options options;
    options.stopAtDeath = true;
    const ReplayOutcome stopped = runner.Run(replay, options);
    EXPECT_FALSE(stopped.finished);
    EXPECT_EQ(stopped.deaths, 1);
    EXPECT_TRUE(stopped.heroDead);
    EXPECT_LT(stopped.frames, 600) << "stopped at the death";
    // With default options the same replay plays all its 600 frames, death or not.
    const ReplayOutcome whole = runner.Run(replay);
    EXPECT_EQ(whole.frames, 600);
    // The count is a lower bound because the run goes on after the first death with D still held,
    // so the hero may die again.
    EXPECT_GE(whole.deaths, 1);
}

TEST_F(ReplayRunnerTest, TheSolverFindsARunToTheFlagThatPlaysBackToTheSameFinish) {
    EXPECT_EQ(ReplaySolverSettings{}.jump, ReplayJump::Forgiving) << "the game's default";
    for (const ReplayJump jump : {ReplayJump::Forgiving, ReplayJump::Classic}) {
        SCOPED_TRACE(Replay::NameOf(jump));
        ReplaySolverSettings settings;
        // This bounds the search. If it yields no replay, the assertion below prints the solver's
        // log to show how far it got.
        settings.maxRuns = 1500;
        settings.jump = jump;
        ReplaySolver solver(runner, settings);
        std::ostringstream log;
        const std::optional<Replay> replay = solver.Solve("level2_1", "", log);
        ASSERT_TRUE(replay) << log.str();
        EXPECT_EQ(replay->jump, jump) << "the replay names the jump it was solved with";
        // The solved replay goes through its text form before it is played, so anything the file
        // fails to keep would show up as a different run.
        const ReplayParseResult reread = Replay::Parse(replay->ToText(), "solved.replay");
        ASSERT_TRUE(reread.replay) << reread.error;
        const ReplayOutcome outcome = runner.Run(*reread.replay);
        EXPECT_TRUE(outcome.finished) << outcome.ToJson();
        EXPECT_EQ(outcome.deaths, 0);
        EXPECT_EQ(outcome.worldSaved, "2_2") << "the finish saves the next level";
        // The recorded length has no spare frames after the flag: playback uses exactly as many
        // frames as the replay declares.
        EXPECT_EQ(outcome.frames, replay->frames) << "the replay ends at its finish";
    }
}

}  // namespace
}  // namespace game
