/*
 * Follows presses, moves and lifts from window pixels to the game's pointer events. A press on the
 * picture makes the mapper track that pointer, and its later moves and lift are reported until it
 * ends; a press elsewhere is not tracked, so what follows it is dropped. The mouse has id 0 and
 * fingers take the lowest free slot from 1 up, whatever ids they arrive with. The tests depend on
 * call order, because each mapper remembers what is down between calls.
 */
#include "platform/sdl/PointerMapper.h"

#include <gtest/gtest.h>

using engine::Letterbox;
using engine::PointerEvent;
using engine::PointerMapper;
using engine::PointerPhase;
using engine::Vector2;

namespace {

// A 2400 x 1080 phone: the picture is 1920 x 1080 from x = 240, 1.5 window pixels a logical one.
const Letterbox kPhone(2400, 1080);

// A failed ASSERT leaves only this helper, not the calling test, but it does keep the optional
// from being read when empty.
void ExpectEvent(const std::optional<PointerEvent>& event, int id, PointerPhase phase, Vector2 at) {
    ASSERT_TRUE(event.has_value());
    EXPECT_EQ(event->id, id);
    EXPECT_EQ(event->phase, phase);
    EXPECT_NEAR(event->position.x, at.x, 1e-3f);
    EXPECT_NEAR(event->position.y, at.y, 1e-3f);
}

TEST(PointerMapper, SeveralFingersAtOnceKeepTheirOwnIds) {
    PointerMapper mapper;
    // (390 - 240) / 1.5 = 100 and 150 / 1.5 = 100. The incoming id 7001 becomes 1, the first free
    // slot.
    ExpectEvent(mapper.Finger(7001, PointerPhase::Down, {390, 150}, kPhone), 1, PointerPhase::Down, {100, 100});
    ExpectEvent(mapper.Finger(42, PointerPhase::Down, {2100, 900}, kPhone), 2, PointerPhase::Down, {1240, 600});
    EXPECT_EQ(mapper.fingersDown(), 2);
    // Moves and lifts find their finger whatever order they come in.
    ExpectEvent(mapper.Finger(42, PointerPhase::Move, {2040, 900}, kPhone), 2, PointerPhase::Move, {1200, 600});
    ExpectEvent(mapper.Finger(7001, PointerPhase::Move, {420, 150}, kPhone), 1, PointerPhase::Move, {120, 100});
    ExpectEvent(mapper.Finger(7001, PointerPhase::Up, {420, 150}, kPhone), 1, PointerPhase::Up, {120, 100});
    // A new finger takes the free slot, so ids stay small.
    ExpectEvent(mapper.Finger(99, PointerPhase::Down, {240, 0}, kPhone), 1, PointerPhase::Down, {0, 0});
    // Finger 42 still answers to slot 2 although slot 1 was freed and taken again in between: a
    // pointer keeps its id for the whole press.
    ExpectEvent(mapper.Finger(42, PointerPhase::Up, {2040, 900}, kPhone), 2, PointerPhase::Up, {1200, 600});
    EXPECT_EQ(mapper.fingersDown(), 1);
}

TEST(PointerMapper, APressInTheBarsIsIgnoredWithEverythingThatFollowsIt) {
    PointerMapper mapper;
    EXPECT_FALSE(mapper.Finger(5, PointerPhase::Down, {100, 500}, kPhone).has_value());
    // x = 600 is on the picture, yet nothing comes out: where the press began decides, not where
    // the finger is now.
    EXPECT_FALSE(mapper.Finger(5, PointerPhase::Move, {600, 500}, kPhone).has_value());
    EXPECT_FALSE(mapper.Finger(5, PointerPhase::Up, {600, 500}, kPhone).has_value());
    EXPECT_FALSE(mapper.Mouse(PointerPhase::Down, {2300, 10}, kPhone).has_value());
    EXPECT_FALSE(mapper.Mouse(PointerPhase::Up, {2300, 10}, kPhone).has_value());
    EXPECT_EQ(mapper.fingersDown(), 0);
    EXPECT_FALSE(mapper.mouseDown());
}

TEST(PointerMapper, ADragIntoTheBarsIsHeldAtTheEdgeAndStillEnds) {
    PointerMapper mapper;
    ExpectEvent(mapper.Mouse(PointerPhase::Down, {2100, 540}, kPhone), 0, PointerPhase::Down, {1240, 360});
    // x = 2390 is past the picture's right edge at 2160, so the drag is clamped to just under
    // 1280, which the helper's tolerance accepts as 1280.
    ExpectEvent(mapper.Mouse(PointerPhase::Move, {2390, 540}, kPhone), 0, PointerPhase::Move, {1280, 360});
    // The release must come through even from outside the window, or the game would think the
    // button was still held.
    ExpectEvent(mapper.Mouse(PointerPhase::Up, {2390, 2000}, kPhone), 0, PointerPhase::Up, {1280, 720});
    EXPECT_FALSE(mapper.mouseDown());
}

TEST(PointerMapper, HoveringCountsOnlyOverThePicture) {
    PointerMapper mapper;
    ExpectEvent(mapper.Mouse(PointerPhase::Move, {1200, 540}, kPhone), 0, PointerPhase::Move, {640, 360});
    // With no button down there is no drag to hold at the edge, so a move over a bar is dropped
    // instead of clamped.
    EXPECT_FALSE(mapper.Mouse(PointerPhase::Move, {50, 540}, kPhone).has_value());
    // A release without a press (the press was in another window) is not the game's.
    EXPECT_FALSE(mapper.Mouse(PointerPhase::Up, {1200, 540}, kPhone).has_value());
}

TEST(PointerMapper, ReleaseAllEndsEveryPressWhereItWasLastSeen) {
    PointerMapper mapper;
    mapper.Mouse(PointerPhase::Down, {390, 150}, kPhone);
    mapper.Finger(11, PointerPhase::Down, {540, 300}, kPhone);
    mapper.Finger(12, PointerPhase::Down, {690, 450}, kPhone);
    mapper.Finger(12, PointerPhase::Move, {840, 450}, kPhone);
    // The events come in a fixed order, the mouse first and then the fingers by slot, which the
    // indexes below rely on.
    const std::vector<PointerEvent> ended = mapper.ReleaseAll();
    ASSERT_EQ(ended.size(), 3u);
    ExpectEvent(ended[0], 0, PointerPhase::Up, {100, 100});
    ExpectEvent(ended[1], 1, PointerPhase::Up, {200, 200});
    // Finger 12 ends at its last move, (840 - 240) / 1.5 = 400, not at x = 300 where it was
    // pressed.
    ExpectEvent(ended[2], 2, PointerPhase::Up, {400, 300});
    // The first call also forgot the presses, so a second one has nothing to end.
    EXPECT_TRUE(mapper.ReleaseAll().empty());
    // The fingers' later lifts are no longer the game's.
    EXPECT_FALSE(mapper.Finger(11, PointerPhase::Up, {540, 300}, kPhone).has_value());
}

TEST(PointerMapper, FingersPastTheLastSlotAreIgnored) {
    PointerMapper mapper;
    // Slots count from 1 because 0 is the mouse, so finger 100 gets id 1, and the last one gets
    // kMaxFingers.
    for (int finger = 0; finger < PointerMapper::kMaxFingers; ++finger) {
        ExpectEvent(mapper.Finger(100 + finger, PointerPhase::Down, {1200, 540}, kPhone), 1 + finger,
                    PointerPhase::Down, {640, 360});
    }
    EXPECT_FALSE(mapper.Finger(999, PointerPhase::Down, {1200, 540}, kPhone).has_value());
    EXPECT_FALSE(mapper.Finger(100, PointerPhase::Down, {1200, 540}, kPhone).has_value());  // already down
    EXPECT_EQ(mapper.fingersDown(), PointerMapper::kMaxFingers);
}

}  // namespace
