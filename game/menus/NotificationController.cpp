/*
 * Turns a delay in hours into a scheduled local notification, using a service and a clock that are
 * lent to it through two file-level pointers. Use sets both pointers and Release clears both, so
 * SendMessage either has the pair or logs and gives up.
 */
#include "game/menus/NotificationController.h"

#include "platform/engine/Log.h"
#include "platform/notifications/LocalClock.h"
#include "platform/notifications/LocalNotificationService.h"

namespace game {
namespace {

// Borrowed, not owned: nothing here deletes them.
engine::LocalNotificationService* service = nullptr;
engine::LocalClock* reminderClock = nullptr;

}  // namespace

void NotificationController::Use(engine::LocalNotificationService& newService, engine::LocalClock& newClock) {
    service = &newService;
    reminderClock = &newClock;
}

void NotificationController::Release(const engine::LocalNotificationService& oldService) {
    // Releasing a service that has since been replaced does nothing, so a late Release of the old
    // one cannot disconnect its successor.
    if (service != &oldService) return;
    service = nullptr;
    reminderClock = nullptr;
}

engine::LocalNotificationService* NotificationController::Service() { return service; }

bool NotificationController::SendMessage(int id, const std::string& title, const std::string& message, int timeDelay) {
    if (service == nullptr || reminderClock == nullptr) {
        engine::Log::Error("reminder \"", message, "\" not scheduled: no local-notification service is connected");
        return false;
    }
    // "Now" comes from the clock handed to Use, not from the system directly.
    const engine::LocalDateTime deliveryTime = reminderClock->Now() + std::chrono::hours{timeDelay};
    std::optional<engine::LocalNotification> notification = service->CreateNotification();
    if (!notification) {
        engine::Log::Warning("reminder in ", timeDelay, " h not scheduled: the service gave no notification");
        return false;
    }
    notification->title = title;
    notification->text = message;
    notification->id = id;
    const std::optional<engine::PendingNotification> pending =
        service->Schedule(*notification, deliveryTime, /*reschedule=*/true);
    if (!pending) {
        engine::Log::Warning("reminder in ", timeDelay, " h not scheduled: the service refused it");
        return false;
    }
    // True means that the service accepted the reminder, not that it was shown.
    return true;
}

}  // namespace game
