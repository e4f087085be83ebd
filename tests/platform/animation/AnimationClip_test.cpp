// Clips on their own: how a track moves between keys, how a loop wraps, and which events a
// span of playing meets.
#include "platform/animation/AnimationClip.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "platform/engine/Log.h"

namespace engine {
namespace {

// Works on clips alone, without an engine or an animator: a test builds a clip by chained calls,
// then samples its tracks, turns play time into clip time or collects the events of a span. Tracks
// are kept in the order they were added and are reached by index. Spans are given in play time
// that has not been wrapped, so one span can cover several passes of a loop. Consecutive spans
// share an edge, and an event lying on that edge has to be met in just one of them.
TEST(AnimationClip, TracksMoveBetweenKeysByTheirInterpolation) {
    struct Case {
        const char* name;
        Interpolation interpolation;
        float time;
        float expected;
    };
    // The keys are 0 at 0 s, 10 at 1 s and -4 at 2 s. Smooth at a quarter gives 0.25 * 0.25 * (3 -
    // 2 * 0.25) = 0.15625 of the way, so 1.5625. At 1.5 s the second segment is halfway from 10 to
    // -4, which is 3. Outside the keys the nearest one holds.
    const Case cases[] = {
        {"linear halfway", Interpolation::Linear, 0.5f, 5.0f},
        {"linear quarter", Interpolation::Linear, 0.25f, 2.5f},
        {"smooth halfway", Interpolation::Smooth, 0.5f, 5.0f},
        {"smooth quarter eases out", Interpolation::Smooth, 0.25f, 1.5625f},
        {"step holds the key", Interpolation::Step, 0.9f, 0.0f},
        {"step reaches the next key", Interpolation::Step, 1.0f, 10.0f},
        {"before the first key", Interpolation::Linear, -1.0f, 0.0f},
        {"after the last key", Interpolation::Linear, 5.0f, -4.0f},
        {"second segment", Interpolation::Linear, 1.5f, 3.0f},
    };
    for (const Case& c : cases) {
        AnimationClip clip("c", 2.0f, false);
        // Keys given out of order on purpose: the clip sorts them.
        clip.RotationZ("Arm", {{1.0f, 10.0f}, {0.0f, 0.0f}, {2.0f, -4.0f}}, {c.interpolation, false});
        ASSERT_EQ(clip.tracks().size(), 1u);
        EXPECT_NEAR(clip.tracks()[0].Sample(c.time).numbers[2], c.expected, 1e-5f) << c.name;
    }
}

TEST(AnimationClip, SpritesAndActiveFlagsStep) {
    AnimationClip clip("blink", 1.0f, true);
    clip.Sprite("", {{0.0f, "eye_open"}, {0.8f, "eye_shut"}}).Active("Tear", {{0.0f, false}, {0.5f, true}});
    EXPECT_EQ(clip.tracks()[0].Sample(0.79f).sprite, "eye_open");
    EXPECT_EQ(clip.tracks()[0].Sample(0.8f).sprite, "eye_shut");
    // An active flag is sampled as a number, 0 for off and 1 for on, and a key takes hold exactly
    // at its own time.
    EXPECT_EQ(clip.tracks()[1].Sample(0.49f).numbers[0], 0.0f);
    EXPECT_EQ(clip.tracks()[1].Sample(0.5f).numbers[0], 1.0f);
}

TEST(AnimationClip, SamplingIntoAReusedValueGivesWhatSamplingAfreshGives) {
    AnimationClip clip("mixed", 1.0f, true);
    // The long name is beyond the small buffer of common std::string implementations, so the
    // reused value also has to cope with storage on the heap.
    clip.Sprite("", {{0.0f, "a_sprite_name_long_enough_for_the_heap"}, {0.5f, "b"}})
        .Position("Arm", {{0.2f, {0.0f, 1.0f, 0.0f}}, {0.6f, {4.0f, 3.0f, 0.0f}}}, {Interpolation::Smooth, false})
        .Active("Tear", {{0.0f, true}});
    // One value goes through all the tracks, which differ in kind, and starts out filled, so each
    // sample has to replace whatever the one before it left.
    PropertyValue reused;
    reused.sprite = "left_over_from_an_earlier_step_and_long";
    reused.numbers = {9.0f, 9.0f, 9.0f, 9.0f};
    for (const AnimationTrack& track : clip.tracks()) {
        for (const float time : {0.0f, 0.1f, 0.2f, 0.35f, 0.5f, 0.6f, 0.9f}) {
            track.Sample(time, reused);
            EXPECT_EQ(reused, track.Sample(time)) << track.path << " at " << time;
        }
    }
}

TEST(AnimationClip, LoopsWrapAndOneShotsHoldTheirEnd) {
    AnimationClip loop("loop", 0.5f, true);
    AnimationClip once("once", 0.5f, false);
    EXPECT_FLOAT_EQ(loop.ClipTime(0.2), 0.2f);
    // 1.2 s is two passes of 0.5 s and 0.2 s into the third. The one-shot below is held between 0
    // and 0.5 instead.
    EXPECT_FLOAT_EQ(loop.ClipTime(1.2), 0.2f);
    EXPECT_FLOAT_EQ(once.ClipTime(0.2), 0.2f);
    EXPECT_FLOAT_EQ(once.ClipTime(1.2), 0.5f);
    EXPECT_FLOAT_EQ(once.ClipTime(-1.0), 0.0f);
}

// Plays `clip` from 0 to `total` seconds in steps of `step` and lists the events met.
std::vector<std::string> Play(const AnimationClip& clip, double total, double step) {
    std::vector<std::string> names;
    std::vector<const AnimationEvent*> met;
    // Adding the step many times gathers rounding error; the tolerance keeps a `from` that ends a
    // hair below `total` from starting one more tiny step.
    for (double from = 0.0; from < total - 1e-9; from += step) {
        met.clear();
        clip.EventsBetween(from, std::min(from + step, total), met);
        for (const AnimationEvent* event : met) names.push_back(event->name);
    }
    return names;
}

TEST(AnimationClip, EventsFireOncePerPassEvenWhenAStepJumpsOverThem) {
    AnimationClip loop("loop", 1.0f, true);
    // Added in reverse order of time, while the cases expect "a" before "b".
    loop.Event(0.75f, "b").Event(0.25f, "a");
    AnimationClip once("once", 1.0f, false);
    once.Event(0.0f, "start").Event(1.0f, "end");
    struct Case {
        const char* name;
        const AnimationClip& clip;
        double total;
        double step;
        std::vector<std::string> expected;
    };
    // With steps of 1.5 s the first span meets events at 0.25, 0.75 and 1.25 s and the second at
    // 1.75, 2.25 and 2.75 s. With steps of 0.25 s every event lies on the edge between two spans
    // and must still be listed once.
    const Case cases[] = {
        {"small steps", loop, 2.0, 0.1, {"a", "b", "a", "b"}},
        {"one step over two passes", loop, 2.0, 2.0, {"a", "b", "a", "b"}},
        {"steps landing on the events", loop, 2.0, 0.25, {"a", "b", "a", "b"}},
        {"a step longer than the clip", loop, 3.0, 1.5, {"a", "b", "a", "b", "a", "b"}},
        {"one shot, small steps past its end", once, 3.0, 0.1, {"start", "end"}},
        {"one shot, one long step", once, 3.0, 3.0, {"start", "end"}},
        {"one shot, a step landing on its end", once, 3.0, 0.5, {"start", "end"}},
    };
    for (const Case& c : cases) EXPECT_EQ(Play(c.clip, c.total, c.step), c.expected) << c.name;
}

TEST(AnimationClip, BadPiecesAreLoggedAndMendedOrLeftOut) {
    // Must stand before the clip, whose constructor already logs the bad length.
    ScopedLogCapture log;
    AnimationClip clip("spring", 0.0f, false);
    EXPECT_GT(clip.length(), 0.0f);
    EXPECT_TRUE(log.Contains("animation clip 'spring': length 0 is too short"));

    // An event past the end is kept and moved to the end of the clip, not dropped.
    clip.Event(5.0f, "PumpUp");
    ASSERT_EQ(clip.events().size(), 1u);
    EXPECT_EQ(clip.events()[0].time, clip.length());
    EXPECT_TRUE(log.Contains("event 'PumpUp' at 5 s lies outside the clip"));

    // Of these three calls only the middle one leaves a track: the first has no keys, and the last
    // repeats a path and property already taken.
    clip.Position("Coil", {});
    clip.Scale("Coil", {{0.0f, Vector3::One()}});
    clip.Scale("Coil", {{0.0f, Vector3::One()}});
    EXPECT_EQ(clip.tracks().size(), 1u);
    EXPECT_TRUE(log.Contains("the position track of 'Coil' has no keys"));
    EXPECT_TRUE(log.Contains("a second scale track of 'Coil' is left out"));
}

}  // namespace
}  // namespace engine
