// The game binary's view of the return reminders: "quillorun reminders list [--data-dir PATH]"
// shows what the last launch planned, soonest first, with how long until each arrives. On a
// desktop nothing pops up; this is where the reminders can be seen.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace engine {
class LocalClock;
class PreferenceStore;
}  // namespace engine

namespace app {

// `arguments` are those after "reminders". Returns the process exit code.
int RunReminderCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

// The listing itself, for the reminders kept in `store`, seen from `clock`'s now.
void ListReminders(const engine::PreferenceStore& store, const engine::LocalClock& clock, std::ostream& out);

}  // namespace app
