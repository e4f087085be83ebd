/*
 * Checks the reminder list printed from a save. The first test plans reminders through the
 * notification service and lists them against a clock set by hand, so the whole text can be
 * compared. The second goes through the command line, for the data folder option and the exit
 * codes.
 */
#include "app/ReminderCommands.h"

#include <gtest/gtest.h>
#include <sstream>

#include "../game/menus/MenuTestSupport.h"
#include "../platform/prefs/TempFolder.h"
#include "platform/notifications/StoredNotificationService.h"
#include "platform/prefs/MemoryPreferenceStore.h"

namespace {

using std::chrono::hours;
using std::chrono::minutes;

TEST(ReminderCommands, ListsThePlannedRemindersSoonestFirst) {
    engine::MemoryPreferenceStore store;
    game::testing_support::ManualLocalClock clock(game::testing_support::LaunchTime());
    std::ostringstream empty;
    app::ListReminders(store, clock, empty);
    EXPECT_EQ(empty.str(), "no reminders planned (now 2024-03-15 09:30:00)\n");

    // The service and the listing share nothing but the store, so what is listed has been through
    // the save.
    engine::StoredNotificationService service(store);
    service.Initialise();
    service.Schedule({7, "Quillorun", "🔥 Don’t miss the action!"}, clock.now + hours{24}, true);
    service.Schedule({3, "Quillorun", "🐉 Your quest awaits!"}, clock.now + hours{3} + minutes{5}, true);
    // Planned last but an hour before now, so it must sort first and read "due" instead of showing
    // a wait.
    service.Schedule({9, "Quillorun", "old"}, clock.now - hours{1}, true);
    std::ostringstream out;
    app::ListReminders(store, clock, out);
    EXPECT_EQ(out.str(),
              "3 reminders planned (now 2024-03-15 09:30:00):\n"
              "  2024-03-15 08:30:00  due  #9  Quillorun: old\n"
              "  2024-03-15 12:35:00  in 3 h 5 min  #3  Quillorun: 🐉 Your quest awaits!\n"
              "  2024-03-16 09:30:00  in 24 h  #7  Quillorun: 🔥 Don’t miss the action!\n");
}

TEST(ReminderCommands, ReadsTheDataFolderAndRefusesOtherArguments) {
    engine::testing_support::TempFolder folder;
    std::ostringstream out, err;
    EXPECT_EQ(app::RunReminderCommand({"list", "--data-dir", folder.Path().string()}, out, err), 0) << err.str();
    // The command is handed no clock, so the time it prints varies and just the start of the line
    // is compared.
    EXPECT_EQ(out.str().rfind("no reminders planned", 0), 0u) << out.str();
    for (const std::vector<std::string>& bad :
         {std::vector<std::string>{}, {"show"}, {"list", "--data-dir"}, {"list", "extra"}}) {
        std::ostringstream badOut, badErr;
        EXPECT_EQ(app::RunReminderCommand(bad, badOut, badErr), 2);
        EXPECT_NE(badErr.str().find("usage: quillorun reminders list"), std::string::npos);
    }
}

}  // namespace
