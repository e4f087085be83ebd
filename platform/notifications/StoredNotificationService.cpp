/*
 * Keeps the planned reminders twice: as a list in memory, soonest first, and as one JSON array
 * under a single preference key. Initialise fills the memory list from the store and has to come
 * first, because cancelling, creating and scheduling log an error and do nothing until it has run.
 * Each later change writes the whole new list to the store, and memory follows only once that
 * write succeeds, so a failed save leaves the two as they were.
 */
#include "platform/notifications/StoredNotificationService.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/engine/Log.h"
#include "platform/prefs/PreferenceStore.h"

namespace engine {
namespace {

using nlohmann::json;

// Turns one array element into a reminder, or gives none if a required field is missing, has the
// wrong JSON type or does not parse. Types are tested before any get, since get throws on a
// mismatch.
std::optional<PendingNotification> FromJson(const json& entry) {
    if (!entry.is_object()) return std::nullopt;
    const auto id = entry.find("id");
    const auto title = entry.find("title");
    const auto text = entry.find("text");
    const auto time = entry.find("deliveryTime");
    if (id == entry.end() || !id->is_number_integer() || title == entry.end() || !title->is_string() ||
        text == entry.end() || !text->is_string() || time == entry.end() || !time->is_string()) {
        return std::nullopt;
    }
    const std::optional<LocalDateTime> delivery = ParseLocalDateTime(time->get<std::string>());
    // Read wide first so the range can be tested: an id of 3000000000 is rejected here, where a
    // direct cast to int would turn it into another number.
    const auto idValue = id->get<long long>();
    if (!delivery || idValue < std::numeric_limits<int>::min() || idValue > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    PendingNotification pending;
    pending.notification = {static_cast<int>(idValue), title->get<std::string>(), text->get<std::string>()};
    pending.deliveryTime = *delivery;
    const auto reschedule = entry.find("reschedule");
    // The flag is optional: when it is missing or not a boolean it counts as false, and the
    // reminder is still kept.
    pending.reschedule = reschedule != entry.end() && reschedule->is_boolean() && reschedule->get<bool>();
    return pending;
}

json ToJson(const PendingNotification& pending) {
    return {{"id", pending.notification.id},
            {"title", pending.notification.title},
            {"text", pending.notification.text},
            {"deliveryTime", FormatLocalDateTime(pending.deliveryTime)},
            {"reschedule", pending.reschedule}};
}

// The sort is stable, so reminders due at the same second stay in the order they were planned,
// with a newly appended one last.
void SortByTime(std::vector<PendingNotification>& pending) {
    std::stable_sort(pending.begin(), pending.end(),
                     [](const auto& a, const auto& b) { return a.deliveryTime < b.deliveryTime; });
}

}  // namespace

std::vector<PendingNotification> StoredNotificationService::Read(const PreferenceStore& store) {
    std::vector<PendingNotification> pending;
    // No key means nothing was planned yet, which is normal and gets no warning.
    if (!store.HasKey(kStoreKey)) return pending;
    const std::string text = store.GetString(kStoreKey);
    // With exceptions switched off, malformed text yields a discarded value that is not an array,
    // so it takes the same branch as valid JSON of another shape.
    const json entries = json::parse(text, nullptr, false);
    if (!entries.is_array()) {
        Log::Warning("preference \"", kStoreKey, "\": not a JSON array of reminders; the planned reminders are dropped");
        return pending;
    }
    // One bad entry costs only itself. It also stays in the stored text, as reading changes
    // nothing there, until the next successful write replaces the array.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        std::optional<PendingNotification> entry = FromJson(entries[i]);
        if (!entry) {
            Log::Warning("preference \"", kStoreKey, "\": reminder ", i,
                         " needs an integer id, a title, a text and a deliveryTime \"yyyy-MM-dd HH:mm:ss\"; dropped");
            continue;
        }
        pending.push_back(std::move(*entry));
    }
    SortByTime(pending);
    return pending;
}

void StoredNotificationService::Initialise() {
    if (initialised_) return;
    pending_ = Read(store_);
    initialised_ = true;
}

void StoredNotificationService::CancelAll() {
    if (!initialised_) {
        Log::Error("local notifications: cancel asked before the service was initialised; nothing cancelled");
        return;
    }
    // Stores an empty array rather than deleting the key. If that fails, memory keeps the
    // reminders the store still holds.
    if (Write({})) pending_.clear();
}

std::optional<LocalNotification> StoredNotificationService::CreateNotification() {
    if (!initialised_) {
        Log::Error("local notifications: a notification was asked for before the service was initialised");
        return std::nullopt;
    }
    return LocalNotification{};
}

std::optional<PendingNotification> StoredNotificationService::Schedule(const LocalNotification& notification,
                                                                       LocalDateTime deliveryTime, bool reschedule) {
    if (!initialised_) {
        Log::Error("local notifications: \"", notification.title,
                   "\" was scheduled before the service was initialised");
        return std::nullopt;
    }
    // The new plan is built on a copy, so there is nothing to undo when the write fails.
    std::vector<PendingNotification> next = pending_;
    // Ids are not compared: scheduling id 0 twice keeps two entries.
    next.push_back({notification, deliveryTime, reschedule});
    SortByTime(next);
    // The store has logged why it could not keep the list; the earlier plan stays as it was.
    if (!Write(next)) return std::nullopt;
    pending_ = std::move(next);
    return PendingNotification{notification, deliveryTime, reschedule};
}

std::vector<PendingNotification> StoredNotificationService::Pending() const { return pending_; }

bool StoredNotificationService::Write(const std::vector<PendingNotification>& pending) {
    json entries = json::array();
    for (const PendingNotification& entry : pending) entries.push_back(ToJson(entry));
    // A text that is not valid UTF-8 is kept with replacement characters rather than lost.
    return store_.SetString(kStoreKey, entries.dump(-1, ' ', false, json::error_handler_t::replace));
}

}  // namespace engine
