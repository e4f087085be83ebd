// Schedules one return reminder through the platform's local notifications. The app hands
// in the service and the clock that says "now" once with Use; without them a reminder is
// logged and not scheduled.
#pragma once

#include <string>

namespace engine {
class LocalClock;
class LocalNotificationService;
}  // namespace engine

namespace game {

class NotificationController final {
public:
    NotificationController() = delete;

    // Both must outlive their use, until Release.
    static void Use(engine::LocalNotificationService& service, engine::LocalClock& clock);
    // Stops using them if they are the current ones.
    static void Release(const engine::LocalNotificationService& service);
    // The service in use, or none.
    static engine::LocalNotificationService* Service();

    // Plans `message` under `title` for `timeDelay` hours after now, to be rescheduled by the
    // service if the device restarts. False (logged) when the service gave no notification
    // or refused it, so that the caller can stop.
    static bool SendMessage(int id, const std::string& title, const std::string& message, int timeDelay);
};

}  // namespace game
