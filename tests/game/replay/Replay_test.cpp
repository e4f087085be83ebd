// The replay text: written and read back the same, comments and blank lines skipped, and
// every malformed line refused with the file and line named; the jump setting kept.
#include "game/replay/Replay.h"

#include <gtest/gtest.h>

#include "game/replay/ReplaySolver.h"

namespace game {
namespace {

// The sample covers the awkward spots of the format: an arrival map, a seed other than the default
// 1, two events on the same frame 30, and a last event on frame 89, the highest one a run of 90
// frames allows.
Replay Sample() {
    Replay replay;
    replay.mapName = "level12";
    replay.arriveFrom = "level1_2";
    replay.seed = 42;
    replay.frames = 90;
    replay.events = {{0, engine::Key::D, true}, {12, engine::Key::Space, true}, {30, engine::Key::Space, false},
                     {30, engine::Key::S, true}, {89, engine::Key::D, false}};
    return replay;
}

TEST(Replay, WrittenAndReadBackItIsTheSame) {
    const Replay replay = Sample();
    const ReplayParseResult read = Replay::Parse(replay.ToText(), "sample.replay");
    ASSERT_TRUE(read.replay) << read.error;
    // The whole replay is compared, so the order of the two events on frame 30 must survive as
    // well.
    EXPECT_EQ(*read.replay, replay);
}

TEST(Replay, TheJumpSettingIsWrittenAfterTheSeedAndReadBack) {
    // Both settings are tried because a file without a jump line reads as classic; testing classic
    // alone would pass even if the line were ignored.
    for (const ReplayJump jump : {ReplayJump::Forgiving, ReplayJump::Classic}) {
        Replay replay = Sample();
        replay.jump = jump;
        const std::string text = replay.ToText();
        // Searching for both lines as one string pins their order and that nothing stands between
        // them.
        EXPECT_NE(text.find("seed 42\njump " + Replay::NameOf(jump) + "\n"), std::string::npos) << text;
        const ReplayParseResult read = Replay::Parse(text, "j.replay");
        ASSERT_TRUE(read.replay) << read.error;
        EXPECT_EQ(read.replay->jump, jump);
    }
}

// A run is bounded, so a mistyped frames line cannot keep a replay busy for hours.
TEST(Replay, ARunOfAtMostTenMinutesIsRead) {
    const std::string head = "quillorun-replay 1\nlevel level1_1\n";
    // Ten minutes of 60 seconds at 60 frames make 36000, and the limit itself is still accepted.
    const ReplayParseResult longest = Replay::Parse(head + "frames 36000\n", "c.replay");
    ASSERT_TRUE(longest.replay) << longest.error;
    EXPECT_EQ(longest.replay->frames, Replay::kMaxFrames);
    // The first value is one past the limit; the second is the largest 32-bit signed integer,
    // which must be refused for its size and not trip up the number parsing.
    for (const std::string frames : {"36001", "2147483647"}) {
        const ReplayParseResult read = Replay::Parse(head + "frames " + frames + "\n", "c.replay");
        EXPECT_FALSE(read.replay);
        EXPECT_EQ(read.error, "c.replay:3: frames " + frames +
                                  " is more than the 36000 a replay may last (10 minutes at 60 frames a second)");
    }
}

TEST(Replay, CommentsAndBlankLinesAreSkippedAndTheSeedDefaultsToOne) {
    // The header only has to come before the other content: a comment line may precede it. A
    // comment may also follow a value on the same line, and the map name must come back without
    // the spaces before the semicolon.
    const ReplayParseResult read = Replay::Parse(
        "; a run of 1-1\nquillorun-replay 1\n\nlevel level1_1   ; the first level\nframes 10\n3 A down\n", "a.replay");
    ASSERT_TRUE(read.replay) << read.error;
    EXPECT_EQ(read.replay->mapName, "level1_1");
    EXPECT_EQ(read.replay->seed, 1u);
    EXPECT_TRUE(read.replay->arriveFrom.empty());
    EXPECT_EQ(read.replay->jump, ReplayJump::Classic) << "made before the setting, with the classic jump";
    ASSERT_EQ(read.replay->events.size(), 1u);
    EXPECT_EQ(read.replay->events[0], (ReplayEvent{3, engine::Key::A, true}));
}

TEST(Replay, MalformedTextIsRefusedNamingTheFileAndLine) {
    const std::string head = "quillorun-replay 1\nlevel level1_1\nframes 100\n";
    struct Case {
        std::string text;
        std::string expected;
    };
    // Faults of a single line name that line; an empty text, a missing level or frames line and an
    // input past the end name only the file. Frames count from 0, so in a run of 100 frames an
    // input at 100 is already too late. In the two jump cases the semicolon decides: "jump now ;
    // please" is a jump line with a bad value, while "jump now please" has three words and is read
    // as an input whose frame is "jump".
    const Case cases[] = {
        {"", "b.replay: empty, not a replay"},
        {"quillorun-replay 2\n", "b.replay:1: expected \"quillorun-replay 1\" first"},
        {"quillorun-replay 1\nlevel level9_9\n", "b.replay:2: \"level9_9\" is not a map of the game"},
        {"quillorun-replay 1\nframes 10\n", "b.replay: no \"level\" line"},
        {"quillorun-replay 1\nlevel level1_1\n", "b.replay: no \"frames\" line"},
        {head + "5 Q down\n", "b.replay:4: unknown key \"Q\" (A, D, Space, F or S)"},
        {head + "5 D sideways\n", "b.replay:4: expected down or up, got \"sideways\""},
        {head + "-1 D down\n", "b.replay:4: frame \"-1\" is not a whole number of 0 or more"},
        {head + "9 D down\n5 D up\n", "b.replay:5: frame 5 comes before the line above it"},
        {head + "100 D down\n", "b.replay: an input at frame 100 lies past the run's 100 frames"},
        {head + "seed many\n", "b.replay:4: seed \"many\" is not a whole number"},
        {head + "jump now   ; please\n", "b.replay:4: jump \"now\" is neither forgiving nor classic"},
        {head + "jump now please\n", "b.replay:4: frame \"jump\" is not a whole number of 0 or more"},
    };
    for (const Case& c : cases) {
        const ReplayParseResult read = Replay::Parse(c.text, "b.replay");
        EXPECT_FALSE(read.replay) << c.text;
        EXPECT_EQ(read.error, c.expected) << c.text;
    }
}

// The solver keeps held keys per frame; the file holds only the changes, releases before
// presses within a frame, and lets go of everything at the end.
TEST(Replay, HeldKeysBecomeKeyChanges) {
    // bits: A 1, D 2, Space 4, F 8, S 16
    const std::vector<std::uint8_t> held = {2, 2, 6, 6, 2, 0, 1, 17};
    // Each event is a bit that differs from the frame before. Going from 6 to 2 at index 4 drops
    // Space and keeps D; going from 1 to 17 at index 7 adds S while A stays down. A and S are
    // still held in the last entry, and no release is listed for them.
    const std::vector<ReplayEvent> expected = {
        {0, engine::Key::D, true},  {2, engine::Key::Space, true}, {4, engine::Key::Space, false},
        {5, engine::Key::D, false}, {6, engine::Key::A, true},     {7, engine::Key::S, true},
    };
    EXPECT_EQ(ReplaySolver::EventsOf(held), expected);
}

}  // namespace
}  // namespace game
