/*
 * Checks the return reminders that StartGameController plans through NotificationController at
 * each launch. Every launch is played in its own engine against a recording or a stored
 * notification service, with a clock the test sets by hand. The expected path is to initialise the
 * service, cancel what was pending, then schedule one reminder per entry of the delay list. The
 * stored service keeps its data in the fixture's store, which is how one launch can see what an
 * earlier one planned. The failure cases show that a slow, refusing or absent service does not
 * stop the start-up.
 */
#include <algorithm>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <limits>

#include "../data/SavedDataFixture.h"
#include "MenuTestSupport.h"
#include "game/menus/NotificationController.h"
#include "game/menus/StartGameController.h"
#include "platform/engine/Log.h"
#include "platform/notifications/StoredNotificationService.h"

namespace game {
namespace {

using std::chrono::hours;
using testing_support::ContextStandIn;
using testing_support::LaunchTime;
using testing_support::ManualLocalClock;
using testing_support::RecordingNotificationService;

class ReturnRemindersTest : public testing_support::SavedDataTest {
protected:
    void SetUp() override {
        SavedDataTest::SetUp();
        context.Connect();
    }
    void TearDown() override {
        ContextStandIn::Disconnect();
        SavedDataTest::TearDown();
    }

    // One launch of the app: a fresh process whose boot component plans the reminders.
    void Launch(engine::LocalNotificationService& service, int frames = 5) {
        // Ends with this call, so only the service, the store and the clock carry over from one
        // launch to the next.
        engine::Engine engine;
        // Has to come before the component is created, since the boot component plans with
        // whatever service is installed.
        NotificationController::Use(service, clock);
        // A new process starts with an uninitialised context, so the flag left by the previous
        // launch is cleared.
        context.isInit = false;
        engine.CreateObject("StartGameController").AddComponent<StartGameController>();
        engine.RunFrames(frames);
        // Some tests pass a service that is local to them, so the controller must let go of it
        // before it is destroyed.
        NotificationController::Release(service);
    }

    static std::vector<long> HoursAfter(const std::vector<engine::PendingNotification>& pending,
                                        engine::LocalDateTime launch) {
        std::vector<long> delays;
        for (const auto& entry : pending) {
            // The cast drops any part of an hour, and the order of the list is kept, so tests also
            // check the planning order.
            delays.push_back(std::chrono::duration_cast<hours>(entry.deliveryTime - launch).count());
        }
        return delays;
    }

    ContextStandIn context;
    // Time stands still unless a test moves it, which makes the delays exact.
    ManualLocalClock clock{LaunchTime()};
    RecordingNotificationService recording;
    engine::StoredNotificationService stored{store};
};

TEST_F(ReturnRemindersTest, TheTenReminderTextsAreTheGamesOwn) {
    // Built without an engine, only to read its texts.
    const StartGameController controller;
    const std::array<std::string, 10> expected{
        "🐉 The adventure isn’t over! Return to Quillorun now!",
        "⚔️ New challenges await! Come back to Quillorun and continue your journey!",
        "🌟 Your hero’s journey needs you! Jump back into Quillorun today!",
        "🏆 The battle is calling! Return to Quillorun and claim your victory!",
        "🔥 Don’t miss the action! Play Quillorun again and conquer the adventure!",
        "🐉 Your quest awaits! Return to Quillorun and continue the journey!",
        "⚔️ The adventure isn’t the same without you! Come back and play now!",
        "🌟 New challenges, new rewards! Jump back into Quillorun today!",
        "🔥 Dragons, battles, and epic fun! Return to Quillorun now!",
        "🏆 Your destiny awaits! Come back to Quillorun and become the hero!",
    };
    EXPECT_EQ(controller.messageArr, expected);
    // The crossed swords carry the emoji variation selector.
    EXPECT_EQ(controller.messageArr[1].substr(0, 6), "\xE2\x9A\x94\xEF\xB8\x8F");
}

TEST_F(ReturnRemindersTest, ALaunchPlansOneTitledReminderPerDelayAfterCancellingTheOldOnes) {
    std::vector<std::string> events;
    recording.events = &events;
    Launch(recording);
    EXPECT_EQ(events.front(), "Initialise");
    EXPECT_EQ(events[1], "CancelAll");
    // No delay list was saved here, so these seven hours are the built-in default.
    EXPECT_THAT(HoursAfter(recording.pending, LaunchTime()), testing::ElementsAre(3, 6, 12, 24, 36, 72, 120));
    const StartGameController texts;
    for (const auto& entry : recording.pending) {
        EXPECT_EQ(entry.notification.title, "Quillorun");
        // Which text goes with which delay is left open; each one only has to come from the list.
        EXPECT_NE(std::find(texts.messageArr.begin(), texts.messageArr.end(), entry.notification.text),
                  texts.messageArr.end());
        EXPECT_GE(entry.notification.id, 0);
        EXPECT_LT(entry.notification.id, std::numeric_limits<int>::max());
        EXPECT_TRUE(entry.reschedule);
    }
    EXPECT_EQ(context.initCalls, 1);
}

TEST_F(ReturnRemindersTest, TheDelayListDecidesTheReminders) {
    struct Case {
        std::string delays;
        std::vector<long> expectedHours;
    };
    // In "3:six:12" the 12 is dropped as well, because reading ends at "six". The space in "5: 7"
    // is accepted, and the colon at the end of "4:" adds no reminder.
    const Case cases[] = {
        {"24", {24}},      {"24:36:72:120", {24, 36, 72, 120}},  // the remote default
        {"3:six:12", {3}},                                       // stops at the first entry that is no number
        {"5: 7", {5, 7}},  {"", {}},
        {"4:", {4}},
    };
    for (const Case& c : cases) {
        engine::ScopedLogCapture log;
        DataManager::SetTimeLocalNoti(c.delays);
        RecordingNotificationService service;
        Launch(service);
        EXPECT_EQ(HoursAfter(service.pending, LaunchTime()), c.expectedHours) << '"' << c.delays << '"';
        // The old reminders are cancelled exactly once, however many new ones the list gives.
        EXPECT_EQ(service.cancelCalls, 1);
    }
}

TEST_F(ReturnRemindersTest, ReopeningWithinThreeHoursLeavesNoReminderOfTheEarlierLaunch) {
    Launch(stored);
    ASSERT_EQ(engine::StoredNotificationService::Read(store).size(), 7u);
    clock.now = LaunchTime() + hours{2};
    // A second service on the same store stands for the app being started again: it finds what the
    // first one saved.
    engine::StoredNotificationService nextProcess(store);
    Launch(nextProcess);
    const auto pending = engine::StoredNotificationService::Read(store);
    // Two hours on, reminders kept from the first launch would show up as 1, 4, 10 hours and so
    // on. Exactly seven fresh delays means they are all gone.
    EXPECT_THAT(HoursAfter(pending, clock.now), testing::ElementsAre(3, 6, 12, 24, 36, 72, 120));
}

TEST_F(ReturnRemindersTest, NothingIsCancelledOrPlannedBeforeTheServiceIsReady) {
    // Needs ten frames, while the launch below runs five, so the service never becomes ready.
    recording.framesToInitialise = 10;
    Launch(recording, 5);
    EXPECT_EQ(recording.cancelCalls, 0);
    EXPECT_TRUE(recording.pending.empty());
    EXPECT_EQ(context.initCalls, 1);  // the start-up does not wait for the reminders
}

TEST_F(ReturnRemindersTest, AServiceThatStopsGivingOrTakingNotificationsEndsThePlanThere) {
    engine::ScopedLogCapture log;
    recording.refuseFrom = 2;
    Launch(recording);
    EXPECT_EQ(recording.pending.size(), 2u);
    // The first two calls are accepted and the third is refused. The plan ends there and does not
    // try the other four delays.
    EXPECT_EQ(recording.scheduleCalls, 3);
    EXPECT_TRUE(log.Contains("refused")) << log.Text();

    RecordingNotificationService empty;
    // Here the service hands out no notification to fill in, so the plan ends before anything is
    // scheduled.
    empty.givesNotifications = false;
    Launch(empty);
    EXPECT_EQ(empty.scheduleCalls, 0);
}

TEST_F(ReturnRemindersTest, WithoutAServiceTheStartUpStillRunsAndSaysWhy) {
    engine::ScopedLogCapture log;
    // Does not go through Launch(), which would install a service.
    engine::Engine engine;
    engine.CreateObject("StartGameController").AddComponent<StartGameController>();
    engine.RunFrames(3);
    EXPECT_EQ(context.initCalls, 1);
    EXPECT_TRUE(log.Contains("no local-notification service")) << log.Text();
}

}  // namespace
}  // namespace game
