/*
 * Reads the planned reminders back from the stored preferences and prints them against a local
 * clock. RunReminderCommand checks the arguments, opens the user data and hands its preferences
 * and a SystemLocalClock to ListReminders, which does the reading and printing. The exit code is 0
 * after a listing, even an empty one, 1 without a data folder and 2 for wrong arguments.
 */
#include "app/ReminderCommands.h"

#include <sstream>

#include "app/UserData.h"
#include "game/data/TextRules.h"
#include "platform/notifications/LocalClock.h"
#include "platform/notifications/StoredNotificationService.h"
#include "platform/notifications/SystemLocalClock.h"
#include "platform/prefs/PreferenceStore.h"

namespace app {
namespace {

constexpr int kUsage = 2;

// "in 3 h 5 min", or "due" once the time has come.
std::string Until(engine::LocalDateTime now, engine::LocalDateTime when) {
    if (when <= now) return "due";
    // The cast drops what is under a full minute: 179 minutes and some seconds read "in 2 h 59
    // min", while exactly 120 minutes leave no remainder and read "in 2 h".
    const auto minutes = std::chrono::duration_cast<std::chrono::minutes>(when - now).count();
    std::ostringstream text;
    text << "in " << minutes / 60 << " h";
    if (minutes % 60 != 0) text << " " << minutes % 60 << " min";
    return text.str();
}

}  // namespace

void ListReminders(const engine::PreferenceStore& store, const engine::LocalClock& clock, std::ostream& out) {
    const std::vector<engine::PendingNotification> pending = engine::StoredNotificationService::Read(store);
    // Read once, so that each row's wait is counted from the same time the header prints.
    const engine::LocalDateTime now = clock.Now();
    if (pending.empty()) {
        out << "no reminders planned (now " << engine::FormatLocalDateTime(now) << ")\n";
        return;
    }
    out << pending.size() << (pending.size() == 1 ? " reminder" : " reminders") << " planned (now "
        << engine::FormatLocalDateTime(now) << "):\n";
    // The titles and texts come from the save, which anyone may have edited: escaped, they
    // cannot move the cursor, clear the screen or retitle the terminal.
    for (const engine::PendingNotification& entry : pending) {
        out << "  " << engine::FormatLocalDateTime(entry.deliveryTime) << "  " << Until(now, entry.deliveryTime)
            << "  #" << entry.notification.id << "  " << game::TextRules::Printable(entry.notification.title) << ": "
            << game::TextRules::Printable(entry.notification.text) << "\n";
    }
}

int RunReminderCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    std::string dataDir;
    const bool list = !arguments.empty() && arguments[0] == "list";
    const bool plain = arguments.size() == 1;
    // The size is tested before the indexing, so nothing is read past the end. "list --data-dir"
    // without a path has size 2, fits neither form and gets the usage text.
    const bool withFolder = arguments.size() == 3 && arguments[1] == "--data-dir" && !arguments[2].empty();
    if (!list || !(plain || withFolder)) {
        err << "usage: quillorun reminders list [--data-dir PATH]\n";
        return kUsage;
    }
    if (withFolder) dataDir = arguments[2];
    const UserData userData = OpenUserData(dataDir);
    if (userData.folder.empty()) {
        err << "error: no usable data folder; there are no saved reminders to show\n";
        return 1;
    }
    const engine::SystemLocalClock clock;
    ListReminders(*userData.preferences, clock, out);
    return 0;
}

}  // namespace app
