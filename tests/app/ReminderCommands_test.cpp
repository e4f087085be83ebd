/*
 * Checks how planned reminders are listed, first by calling the listing with a memory store and a
 * clock the test sets, then through the command line with a data folder on disk. The reminders are
 * planned through the notification service, and the listing reads them back from the same store.
 * With the set clock the output is compared whole; the command takes no clock, so there only the
 * parts that don't depend on the time are compared.
 */
#include "app/ReminderCommands.h"

#include <gtest/gtest.h>
#include <sstream>

#include "../game/menus/MenuTestSupport.h"
#include "../platform/prefs/TempFolder.h"
#include "../support/Unprivileged.h"
#include "platform/notifications/StoredNotificationService.h"
#include "platform/notifications/SystemLocalClock.h"
#include "platform/prefs/DataFolder.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/SqlitePreferenceStore.h"

namespace {

using std::chrono::hours;
using std::chrono::minutes;

TEST(ReminderCommands, ListsThePlannedRemindersSoonestFirst) {
    engine::MemoryPreferenceStore store;
    game::testing_support::ManualLocalClock clock(game::testing_support::LaunchTime());
    std::ostringstream empty;
    app::ListReminders(store, clock, empty);
    EXPECT_EQ(empty.str(), "no reminders planned (now 2024-03-15 09:30:00)\n");

    engine::StoredNotificationService service(store);
    service.Initialise();
    // Planned as 7, 3, 9 and expected as 9, 3, 7, so neither planning order nor id order would
    // pass. The one an hour in the past is still listed, as "due". From 09:30, 3 h 5 min gives
    // 12:35, while 24 h shows no minutes and isn't turned into a day.
    service.Schedule({7, "Quillorun", "🔥 Don’t miss the action!"}, clock.now + hours{24}, true);
    service.Schedule({3, "Quillorun", "🐉 Your quest awaits!"}, clock.now + hours{3} + minutes{5}, true);
    service.Schedule({9, "Quillorun", "old"}, clock.now - hours{1}, true);
    std::ostringstream out;
    app::ListReminders(store, clock, out);
    EXPECT_EQ(out.str(),
              "3 reminders planned (now 2024-03-15 09:30:00):\n"
              "  2024-03-15 08:30:00  due  #9  Quillorun: old\n"
              "  2024-03-15 12:35:00  in 3 h 5 min  #3  Quillorun: 🐉 Your quest awaits!\n"
              "  2024-03-16 09:30:00  in 24 h  #7  Quillorun: 🔥 Don’t miss the action!\n");
}

TEST(ReminderCommands, SavedTitlesAndTextsCannotCommandTheTerminal) {
    engine::MemoryPreferenceStore store;
    game::testing_support::ManualLocalClock clock(game::testing_support::LaunchTime());
    engine::StoredNotificationService service(store);
    service.Initialise();
    // Holds escape, bell, carriage return and line feed, plus C2 9B, the UTF-8 form of U+009B,
    // which terminals may take as the start of a control sequence. Each such byte must come out as
    // a visible \xHH, while the printable characters around it stay. The literal is split so that
    // "31" isn't read as part of the hex escape.
    service.Schedule({4, "Quill\x1B]0;owned\x07orun", "\x1B[2J\xC2\x9B" "31mred\r\nnext"}, clock.now + hours{2}, true);
    std::ostringstream out;
    app::ListReminders(store, clock, out);
    EXPECT_EQ(out.str(),
              "1 reminder planned (now 2024-03-15 09:30:00):\n"
              "  2024-03-15 11:30:00  in 2 h  #4  Quill\\x1B]0;owned\\x07orun: \\x1B[2J\\xC2\\x9B31mred\\x0D\\x0Anext\n");
}

TEST(ReminderCommands, ReadsTheDataFolderAndRefusesOtherArguments) {
    engine::testing_support::TempFolder folder;
    std::ostringstream out, err;
    EXPECT_EQ(app::RunReminderCommand({"list", "--data-dir", folder.Path().string()}, out, err), 0) << err.str();
    // Finding the text at position 0 makes this a prefix test; the current time follows it and
    // can't be known here.
    EXPECT_EQ(out.str().rfind("no reminders planned", 0), 0u) << out.str();
    // No subcommand, an unknown one, an option without its value, and a stray argument.
    for (const std::vector<std::string>& bad :
         {std::vector<std::string>{}, {"show"}, {"list", "--data-dir"}, {"list", "extra"}}) {
        std::ostringstream badOut, badErr;
        EXPECT_EQ(app::RunReminderCommand(bad, badOut, badErr), 2);
        EXPECT_NE(badErr.str().find("usage: quillorun reminders list"), std::string::npos);
    }
}

// The listing only reads, so a save in a folder the player may not write is listed as it
// is, and left where it is.
TEST(ReminderCommands, ListsWhatASaveInAReadOnlyFolderHolds) {
    namespace fs = std::filesystem;
    engine::testing_support::TempFolder folder;
    const fs::path file = engine::DataFolder::PreferencesFile(folder.Path());
    {
        auto store = engine::SqlitePreferenceStore::Open(file);
        engine::StoredNotificationService service(*store);
        service.Initialise();
        // Real time, since the command reads its own clock; 3 and 24 hours leave both reminders
        // well ahead when it runs.
        const engine::LocalDateTime now = std::chrono::floor<std::chrono::seconds>(engine::SystemLocalClock().Now());
        service.Schedule({3, "Quillorun", "Your quest awaits!"}, now + hours{3}, true);
        service.Schedule({7, "Quillorun", "Come back!"}, now + hours{24}, true);
    }
    const fs::perms readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    const fs::perms searchable = fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
    fs::permissions(file, readOnly);
    // A folder needs its execute bits for the file inside to be opened. Without write permission
    // nothing can be created beside the save.
    fs::permissions(folder.Path(), readOnly | searchable);
    // Root ignores permission bits, so the command has to run without that privilege for them to
    // count. The exit code travels in the returned text, ahead of the output.
    const auto run = testing_support::RunUnprivileged([&] {
        std::ostringstream out, err;
        const int code = app::RunReminderCommand({"list", "--data-dir", folder.Path().string()}, out, err);
        return "exit " + std::to_string(code) + "\n" + out.str();
    });
    // Restored before the skip and the assertion, either of which leaves the test, so the folder
    // can be cleaned up in every case.
    fs::permissions(folder.Path(), fs::perms::owner_all);
    if (run.end == testing_support::UnprivilegedRun::End::CannotDropRoot) {
        GTEST_SKIP() << "running as root without the right to change user";
    }
    ASSERT_EQ(run.end, testing_support::UnprivilegedRun::End::Finished) << run.report;
    EXPECT_EQ(run.report.rfind("exit 0\n2 reminders planned", 0), 0u) << run.report;
    EXPECT_NE(run.report.find("#3  Quillorun: Your quest awaits!"), std::string::npos) << run.report;
    EXPECT_NE(run.report.find("#7  Quillorun: Come back!"), std::string::npos) << run.report;
    // The exact list also shows that reading left no extra file next to the save.
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"preferences.sqlite3"});
}

}  // namespace
