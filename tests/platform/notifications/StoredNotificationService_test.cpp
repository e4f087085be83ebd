/*
 * Drives StoredNotificationService over an in-memory preference store and checks the date-time
 * text its reminders are stored with. Initialise has to run before reminders can be created or
 * scheduled. Both services in a test share one store, so a second service sees the first one's
 * reminders only through what was saved there. Damaged entries are planted by writing the stored
 * JSON directly.
 */
#include "platform/notifications/StoredNotificationService.h"

#include <gtest/gtest.h>

#include "platform/engine/Log.h"
#include "platform/notifications/LocalDateTime.h"
#include "platform/prefs/MemoryPreferenceStore.h"

namespace {

using engine::LocalDateTime;
using engine::StoredNotificationService;
using namespace std::chrono;

LocalDateTime At(int y, unsigned mo, unsigned d, int h, int mi, int s) {
    // Adds the time of day to local midnight, so the result is a wall-clock time with no time zone
    // attached.
    return local_days{year{y} / month{mo} / day{d}} + hours{h} + minutes{mi} + seconds{s};
}

TEST(LocalDateTime, IsWrittenAndReadInOneFixedForm) {
    EXPECT_EQ(engine::FormatLocalDateTime(At(2024, 3, 5, 9, 7, 3)), "2024-03-05 09:07:03");
    EXPECT_EQ(engine::ParseLocalDateTime("2024-02-29 23:59:59"), At(2024, 2, 29, 23, 59, 59));
    // These fail for different reasons: 2023 has no 29 February, hour 24 is out of range, the
    // month lacks its zero, T replaces the space, or the seconds are missing.
    for (const char* bad : {"2023-02-29 10:00:00", "2024-03-05 24:00:00", "2024-3-05 10:00:00", "2024-03-05T10:00:00",
                            "2024-03-05 10:00", "", "abcd-ef-gh ij:kl:mn"}) {
        EXPECT_FALSE(engine::ParseLocalDateTime(bad).has_value()) << bad;
    }
}

struct StoredNotificationServiceTest : testing::Test {
    engine::MemoryPreferenceStore store;
    // Declared after the store it is built on, so the store is constructed first and destroyed
    // last.
    StoredNotificationService service{store};
};

TEST_F(StoredNotificationServiceTest, PlannedRemindersOutliveTheProcessAndCancelAllDropsThem) {
    service.Initialise();
    ASSERT_TRUE(service.isInitialised());
    auto made = service.CreateNotification();
    ASSERT_TRUE(made);
    made->id = 42;
    made->title = "Quillorun";
    made->text = "🔥 Don’t miss the action!";
    // The later reminder is scheduled first, so the order checked below cannot come from insertion
    // order.
    ASSERT_TRUE(service.Schedule(*made, At(2024, 3, 16, 9, 30, 0), true));
    made->id = 7;
    ASSERT_TRUE(service.Schedule(*made, At(2024, 3, 15, 12, 30, 0), false));

    StoredNotificationService later(store);
    later.Initialise();
    const auto pending = later.Pending();
    ASSERT_EQ(pending.size(), 2u);
    EXPECT_EQ(pending[0].notification.id, 7);  // soonest first
    EXPECT_EQ(pending[1].notification.text, "🔥 Don’t miss the action!");
    EXPECT_EQ(pending[1].deliveryTime, At(2024, 3, 16, 9, 30, 0));
    EXPECT_TRUE(pending[1].reschedule);

    later.CancelAll();
    EXPECT_TRUE(later.Pending().empty());
    // Reads the store directly, which shows that the cancel reached the saved data and not just
    // the service's own list.
    EXPECT_TRUE(StoredNotificationService::Read(store).empty());
}

TEST_F(StoredNotificationServiceTest, NothingIsTakenBeforeInitialising) {
    engine::ScopedLogCapture log;
    EXPECT_FALSE(service.CreateNotification());
    EXPECT_FALSE(service.Schedule({1, "t", "x"}, At(2024, 1, 1, 0, 0, 0), true));
    service.CancelAll();
    // Neither the refused Schedule nor CancelAll may create the key.
    EXPECT_FALSE(store.HasKey(StoredNotificationService::kStoreKey));
    EXPECT_TRUE(log.Contains("before the service was initialised")) << log.Text();
}

TEST_F(StoredNotificationServiceTest, DamagedStoredRemindersAreLoggedAndDroppedOneByOne) {
    struct Case {
        std::string stored;
        std::size_t kept;
    };
    // In the last case a text id, an unreadable date and an id too large for a 32-bit int cost
    // three of the five entries. A missing or non-boolean reschedule does not, which leaves 2.
    const Case cases[] = {
        {"not json", 0},
        {"{\"id\": 1}", 0},
        {R"([{"id":1,"title":"a","text":"b","deliveryTime":"2024-03-15 10:00:00"},)"
         R"({"id":"2","title":"a","text":"b","deliveryTime":"2024-03-15 10:00:00"},)"
         R"({"id":3,"title":"a","text":"b","deliveryTime":"yesterday"},)"
         R"({"id":99999999999,"title":"a","text":"b","deliveryTime":"2024-03-15 10:00:00"},)"
         R"({"id":5,"title":"a","text":"b","deliveryTime":"2024-03-15 11:00:00","reschedule":"yes"}])",
         2},
    };
    for (const Case& c : cases) {
        // A new capture for each case, so a message from an earlier one cannot satisfy the check.
        engine::ScopedLogCapture log;
        store.SetString(StoredNotificationService::kStoreKey, c.stored);
        StoredNotificationService fresh(store);
        fresh.Initialise();
        EXPECT_EQ(fresh.Pending().size(), c.kept) << c.stored;
        EXPECT_TRUE(log.Contains(StoredNotificationService::kStoreKey)) << log.Text();
    }
}

TEST_F(StoredNotificationServiceTest, TextThatIsNotUtf8IsKeptRatherThanLost) {
    service.Initialise();
    // The byte FF never occurs in valid UTF-8. Only the count is checked, so the stored text may
    // differ from the input.
    EXPECT_TRUE(service.Schedule({1, "Quillorun", "bad \xFF byte"}, At(2024, 3, 15, 10, 0, 0), true));
    EXPECT_EQ(StoredNotificationService::Read(store).size(), 1u);
}

}  // namespace
