/*
 * Runs coroutine sequences on a simulated engine and checks in which frame their steps happen. The
 * component's sequences write a word and the current frame number into its log; a test starts
 * them, advances the engine by a set number of frames and compares the log in order. Time comes
 * from a virtual clock of 0.02 seconds a frame, so a wait of 0.1 seconds lasts five frames on
 * every machine. A started sequence runs at once up to its first wait, which is why entries with
 * frame 0 appear before the engine has run.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

using engine::Engine;
using engine::GameObject;
using engine::Sequence;
using engine::VirtualClock;
using engine::WaitForEndOfFrame;
using engine::WaitForNextFrame;
using engine::WaitForSeconds;
using engine::WaitForSecondsRealtime;
using engine::WaitUntil;
using testing::ElementsAre;

namespace {

// A component whose sequences write what they did, with the frame it happened in.
class Runner final : public engine::Component {
public:
    std::vector<std::string> log;
    bool flag = false;

    void Note(const std::string& what) { log.push_back(what + "@" + std::to_string(engine().time().frameCount())); }

    Sequence Scaled(double seconds) {
        Note("scaled-start");
        co_await WaitForSeconds(seconds);
        Note("scaled-done");
    }
    Sequence Realtime(double seconds) {
        co_await WaitForSecondsRealtime(seconds);
        Note("real-done");
    }
    Sequence UntilFlag() {
        co_await WaitUntil([this] { return flag; });
        Note("flag-seen");
    }
    Sequence Frames() {
        co_await WaitForEndOfFrame();
        Note("end-of-frame");
        co_await WaitForNextFrame();
        Note("next-frame");
    }
    Sequence Inner() {
        Note("inner-start");
        co_await WaitForSeconds(0.04);
        Note("inner-done");
    }
    Sequence Outer() {
        co_await Inner();
        Note("outer-after-inner");
    }
    Sequence Instant() {
        Note("instant");
        co_return;
    }
    Sequence OuterOfInstant() {
        co_await Instant();
        Note("right-after");
    }
    Sequence Throws() {
        // The wait moves the throw out of StartSequence and into a later frame, so it is RunFrames
        // that has to survive the exception.
        co_await WaitForNextFrame();
        throw std::runtime_error("bad level data");
    }
    Sequence DeactivatesItself() {
        co_await WaitForNextFrame();
        gameObject().SetActive(false);
        Note("after-deactivate");
        co_await WaitForNextFrame();
        Note("never");
    }
};

// Members are initialised in the order they are declared, so the engine must stay first: the
// object is created in it, and the component on that object.
struct SequenceTest : testing::Test {
    Engine engine{std::make_unique<VirtualClock>(0.02)};
    GameObject& object = engine.CreateObject("runner");
    Runner& runner = object.AddComponent<Runner>();
};

// While the scale is 0 the scaled wait keeps its full 0.1 seconds, but the real-time wait is over
// after 5 frames of 0.02. Scaled time moves again after frame 10, so the other wait ends in frame
// 10 + 5 = 15.
TEST_F(SequenceTest, ScaledWaitsStandStillWhilePausedButRealTimeRunsOn) {
    runner.StartSequence(runner.Scaled(0.1));
    runner.StartSequence(runner.Realtime(0.1));
    engine.time().SetTimeScale(0.0f);
    engine.RunFrames(10);
    EXPECT_THAT(runner.log, ElementsAre("scaled-start@0", "real-done@5"));
    engine.time().SetTimeScale(1.0f);
    engine.RunFrames(10);
    EXPECT_THAT(runner.log, ElementsAre("scaled-start@0", "real-done@5", "scaled-done@15"));
}

// The flag is set between frames 3 and 4, so frame 4 is the first whose check can see it.
TEST_F(SequenceTest, WaitUntilEndOfFrameAndNextFrame) {
    runner.StartSequence(runner.UntilFlag());
    runner.StartSequence(runner.Frames());
    engine.RunFrames(3);
    runner.flag = true;
    engine.RunFrames(2);
    EXPECT_THAT(runner.log, ElementsAre("end-of-frame@1", "next-frame@2", "flag-seen@4"));
}

// The inner wait of 0.04 seconds ends in frame 2, and the outer sequence goes on one frame later.
// An inner sequence that ends without waiting costs no frame, so both its entries carry frame 0.
TEST_F(SequenceTest, AwaitingASequenceRunsItToItsEnd) {
    runner.StartSequence(runner.Outer());
    runner.StartSequence(runner.OuterOfInstant());
    engine.RunFrames(4);
    EXPECT_THAT(runner.log, ElementsAre("inner-start@0", "instant@0", "right-after@0", "inner-done@2",
                                        "outer-after-inner@3"));
}

TEST_F(SequenceTest, SequencesEndWithTheirOwner) {
    const engine::SequenceId id = runner.StartSequence(runner.Scaled(0.1));
    runner.StartSequence(runner.Outer());
    // Three, not two: Outer and the Inner it is waiting for are counted separately.
    EXPECT_EQ(engine.sequences().RunningCount(), 3u);
    object.SetActive(false);
    EXPECT_FALSE(engine.sequences().IsRunning(id));
    object.SetActive(true);  // coming back does not revive them
    engine.RunFrames(10);
    EXPECT_THAT(runner.log, ElementsAre("scaled-start@0", "inner-start@0"));

    runner.StartSequence(runner.Scaled(0.1));
    object.Destroy();
    engine.RunFrames(10);
    EXPECT_EQ(engine.sequences().RunningCount(), 0u);
}

TEST_F(SequenceTest, StopAndRefusalOnInactiveObject) {
    const engine::SequenceId id = runner.StartSequence(runner.Scaled(0.04));
    runner.StopSequence(id);
    engine.RunFrames(5);
    EXPECT_THAT(runner.log, ElementsAre("scaled-start@0"));

    object.SetActive(false);
    // The capture has to exist before the refused start, or the message would be logged without
    // it.
    engine::ScopedLogCapture captured;
    EXPECT_FALSE(runner.StartSequence(runner.Scaled(0.04)));
    EXPECT_TRUE(captured.Contains("\"runner\" is inactive"));
}

TEST_F(SequenceTest, OwnerSwitchedOffFromInsideItsOwnSequence) {
    runner.StartSequence(runner.DeactivatesItself());
    engine.RunFrames(4);
    // The body runs on to its next wait, then ends there.
    EXPECT_THAT(runner.log, ElementsAre("after-deactivate@1"));
    EXPECT_EQ(engine.sequences().RunningCount(), 0u);
}

TEST_F(SequenceTest, AFailingSequenceIsLoggedAndEnded) {
    engine::ScopedLogCapture captured;
    runner.StartSequence(runner.Throws());
    engine.RunFrames(3);
    EXPECT_TRUE(captured.Contains("sequence of \"runner\" stopped by an error: bad level data"));
    EXPECT_EQ(engine.sequences().RunningCount(), 0u);
}

}  // namespace
