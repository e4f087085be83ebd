/*
 * Runs the app's start-up once per process and plans the reminders from a saved list of hour
 * counts separated by colons. Start checks the flag, launches the reminder sequence and then calls
 * the context's start-up if one is connected. The sequence waits for the notification service, so
 * the context does not depend on its outcome.
 */
#include "game/menus/StartGameController.h"

#include <charconv>
#include <limits>
#include <optional>
#include <string_view>

#include "game/data/DataManager.h"
#include "game/menus/NotificationController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/notifications/LocalNotificationService.h"

namespace game {
namespace {

// A decimal whole number, with spaces around it and a sign allowed.
std::optional<int> ParseHours(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    // std::from_chars reads a minus sign but not a plus, so the plus is taken off first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole entry must be used up: "12h" stops at the h and is refused, as is a number too
    // large for int.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

// Once isContextInit is connected it alone decides, and the component's own flag is ignored.
bool StartGameController::AlreadyStarted() const { return isContextInit ? isContextInit() : startedWithoutContext_; }

void StartGameController::Start() {
    if (AlreadyStarted()) return;
    startedWithoutContext_ = true;
    StartSequence(SetupNotification());
    if (initContext) {
        initContext();
    } else {
        engine::Log::Error("start-up: the app context's start-up is not connected; only the reminders are planned");
    }
}

engine::Sequence StartGameController::SetupNotification() {
    engine::LocalNotificationService* service = NotificationController::Service();
    if (service == nullptr) {
        engine::Log::Error("reminders not planned: no local-notification service is connected");
        co_return;
    }
    service->Initialise();
    co_await engine::WaitUntil([service] { return service->isInitialised(); });
    // Cancelling comes before the loop, or it would take the new reminders with it.
    service->CancelAll();

    const std::string delays = DataManager::TimeLocalNoti();
    std::size_t start = 0;
    while (start <= delays.size()) {
        // A missing colon gives npos, which is cut to the length. For "24:48" the entries are "24"
        // and "48", then start is 6, past the length 5, and the loop ends. An empty list or a
        // trailing colon yields an empty entry, which is refused.
        const std::size_t end = std::min(delays.find(':', start), delays.size());
        const std::string_view entry = std::string_view(delays).substr(start, end - start);
        const std::optional<int> hours = ParseHours(entry);
        if (!hours) {
            engine::Log::Warning("preference \"TimeLocalNoti\" = \"", delays, "\": \"", entry,
                                 "\" is not a whole number of hours; the later reminders are not planned");
            co_return;
        }
        const std::string& text =
            messageArr[static_cast<std::size_t>(engine().random().Range(0, static_cast<int>(messageArr.size())))];
        const int id = engine().random().Range(0, std::numeric_limits<int>::max());
        if (!NotificationController::SendMessage(id, kReminderTitle, text, *hours)) co_return;
        start = end + 1;
    }
}

}  // namespace game
