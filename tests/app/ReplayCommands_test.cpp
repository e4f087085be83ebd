// The replay tools of the game binary: a committed replay plays to its finish and prints its
// outcome as JSON; unreadable or malformed files and wrong arguments are refused by name.
#include "app/ReplayCommands.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

#include "platform/engine/Log.h"

namespace {

struct CommandRun {
    int code;
    std::string out, err;
};

// Captures the log for as long as the replay runs, so what the game logs meanwhile is kept apart
// from the command's own two streams.
CommandRun Replay(const std::vector<std::string>& arguments) {
    const engine::ScopedLogCapture quiet;
    std::ostringstream out, err;
    const int code = app::RunReplayCommand(arguments, out, err);
    return {code, out.str(), err.str()};
}

// Has no log capture: the calls below all pass arguments that are refused with code 2.
CommandRun Solve(const std::vector<std::string>& arguments) {
    std::ostringstream out, err;
    const int code = app::RunSolveCommand(arguments, out, err);
    return {code, out.str(), err.str()};
}

TEST(ReplayCommands, ACommittedReplayPrintsItsFinishAsJson) {
    const CommandRun run = Replay({std::string(QUILLORUN_SOURCE_DIR) + "/assets/replays/level12.replay"});
    EXPECT_EQ(run.code, 0) << run.err;
    // A prefix test: the JSON must open with the finish flag, while values such as the frame count
    // are left free. The file level12 is reported as world "1_2".
    EXPECT_EQ(run.out.rfind("{\"finished\":true,", 0), 0u) << run.out;
    EXPECT_NE(run.out.find("\"deaths\":0,\"world\":\"1_2\""), std::string::npos) << run.out;
}

// With --trials the jittered tries follow on a second line.
TEST(ReplayCommands, TrialsPrintHowManyJitteredTriesFinish) {
    const CommandRun run = Replay({std::string(QUILLORUN_SOURCE_DIR) + "/assets/replays/level12.replay", "--trials"});
    EXPECT_EQ(run.code, 0) << run.err;
    const std::size_t second = run.out.find('\n');
    ASSERT_NE(second, std::string::npos) << run.out;
    // The search starts at the newline, so a match at second + 1 means the trials' JSON begins the
    // second line. The number of tries is fixed at 30, but how many of them finish is left open.
    EXPECT_EQ(run.out.find("{\"tries\":30,\"finished\":", second), second + 1) << run.out;
    EXPECT_EQ(Replay({std::string(QUILLORUN_SOURCE_DIR) + "/assets/replays/level12.replay", "--jitter"}).code, 2);
}

TEST(ReplayCommands, BadFilesAndArgumentsAreRefused) {
    const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "replay-commands";
    std::filesystem::create_directories(folder);
    const std::string unfinished = (folder / "short.replay").string();
    // A well-formed replay of 30 frames with no key events, so the level can't be finished. That
    // gives code 1 like a bad file, but the outcome is still printed as JSON.
    std::ofstream(unfinished) << "quillorun-replay 1\nlevel level1_1\nframes 30\n";
    const std::string broken = (folder / "broken.replay").string();
    // The fourth line names a key the format doesn't have, hence the ":4:" after the path in the
    // expected error.
    std::ofstream(broken) << "quillorun-replay 1\nlevel level1_1\nframes 30\n5 Q down\n";

    const CommandRun notFinished = Replay({unfinished});
    EXPECT_EQ(notFinished.code, 1);
    EXPECT_EQ(notFinished.out.rfind("{\"finished\":false,\"frames\":30,", 0), 0u) << notFinished.out;
    const CommandRun bad = Replay({broken});
    EXPECT_EQ(bad.code, 1);
    EXPECT_EQ(bad.err, "error: " + broken + ":4: unknown key \"Q\" (A, D, Space, F or S)\n");
    const CommandRun missing = Replay({(folder / "none.replay").string()});
    EXPECT_EQ(missing.code, 1);
    EXPECT_NE(missing.err.find("none.replay: cannot be read"), std::string::npos) << missing.err;
    // Wrong arguments give 2, apart from the 1 used for files that can't be played to the finish.
    EXPECT_EQ(Replay({}).code, 2);

    // The solver's refusals in turn: no level, no output, an option without its value, a run count
    // that isn't a number and an unknown jump. Where the text is checked too, it must name the
    // option at fault.
    EXPECT_EQ(Solve({}).code, 2);
    EXPECT_EQ(Solve({"level1_1"}).code, 2) << "no --out";
    const CommandRun noValue = Solve({"level1_1", "--out"});
    EXPECT_EQ(noValue.code, 2);
    EXPECT_NE(noValue.err.find("--out needs a value"), std::string::npos) << noValue.err;
    EXPECT_EQ(Solve({"level1_1", "--out", "x.replay", "--runs", "none"}).code, 2);
    const CommandRun badJump = Solve({"level1_1", "--out", "x.replay", "--jump", "sideways"});
    EXPECT_EQ(badJump.code, 2);
    EXPECT_NE(badJump.err.find("cannot use --jump sideways"), std::string::npos) << badJump.err;
}

}  // namespace
