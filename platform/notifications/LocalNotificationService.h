// The platform's local notifications: messages the app plans to appear at a local date-time
// while it is closed. A phone hands them to its notification system; the desktop keeps them
// in the preference store. Results are given on the main thread.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/notifications/LocalDateTime.h"

namespace engine {

// A notification being filled in before it is scheduled.
struct LocalNotification {
    int id = 0;
    std::string title;
    std::string text;
};

// A scheduled notification that has not been cancelled.
struct PendingNotification {
    LocalNotification notification;
    LocalDateTime deliveryTime{};
    // Planned again by the service when the device restarts before it arrives.
    bool reschedule = false;
};

class LocalNotificationService {
public:
    virtual ~LocalNotificationService() = default;

    // Starts getting the service ready; isInitialised turns true once it is, which may take
    // a while on a phone (permissions, channels). Asking again does no harm.
    virtual void Initialise() = 0;
    virtual bool isInitialised() const = 0;
    // Drops every notification of the app that is still to come.
    virtual void CancelAll() = 0;
    // A fresh notification to fill in, or none when the service cannot make one.
    virtual std::optional<LocalNotification> CreateNotification() = 0;
    // Plans the notification for a local date-time: the pending entry, or none (logged) when
    // the service refuses it.
    virtual std::optional<PendingNotification> Schedule(const LocalNotification& notification,
                                                        LocalDateTime deliveryTime, bool reschedule) = 0;
    // Everything still planned, soonest first.
    virtual std::vector<PendingNotification> Pending() const = 0;
};

}  // namespace engine
