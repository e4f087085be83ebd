// The desktop's local notifications: nothing pops up, but the planned reminders are kept in
// the preference store, exactly as a phone would hold them, so that "quillorun reminders
// list" can show what the last launch planned. The store must outlive the service.
#pragma once

#include <vector>

#include "platform/notifications/LocalNotificationService.h"

namespace engine {

class PreferenceStore;

class StoredNotificationService final : public LocalNotificationService {
public:
    // The preference key that holds the planned reminders, as a JSON array.
    static constexpr const char* kStoreKey = "LocalNotifications";

    explicit StoredNotificationService(PreferenceStore& store) : store_(store) {}

    // Reads what earlier runs planned; entries that cannot be read are logged and dropped.
    void Initialise() override;
    bool isInitialised() const override { return initialised_; }
    void CancelAll() override;
    std::optional<LocalNotification> CreateNotification() override;
    std::optional<PendingNotification> Schedule(const LocalNotification& notification, LocalDateTime deliveryTime,
                                                bool reschedule) override;
    std::vector<PendingNotification> Pending() const override;

    // The planned reminders as the store holds them, without initialising: for the console.
    static std::vector<PendingNotification> Read(const PreferenceStore& store);

private:
    bool Write(const std::vector<PendingNotification>& pending);

    PreferenceStore& store_;
    bool initialised_ = false;
    std::vector<PendingNotification> pending_;
};

}  // namespace engine
