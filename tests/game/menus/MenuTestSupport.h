// What the menu tests share: stand-ins for the scenes that other parts of the game will
// bring (registered here only, never in the game), a stand-in for the app context's
// start-up, and a notification service whose every call is written down.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/data/DataManager.h"
#include "game/menus/BasePopup.h"
#include "game/menus/LoadingSceneManager.h"
#include "game/menus/StartGameController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/notifications/LocalClock.h"
#include "platform/notifications/LocalNotificationService.h"

namespace game::testing_support {

// An empty scene under each name given, with one object named after it.
inline void RegisterPlaceholderScenes(engine::Engine& engine, const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        engine.scenes().Register(name, [name](engine::Scene& scene) { scene.CreateObject(name + " root"); });
    }
}

// The app context's start-up as the boot scene sees it: run once, it raises the launch
// count, as the real one does.
struct ContextStandIn {
    bool isInit = false;
    int initCalls = 0;
    std::vector<std::string>* events = nullptr;

    void Connect() {
        StartGameController::isContextInit = [this] { return isInit; };
        StartGameController::initContext = [this] {
            ++initCalls;
            isInit = true;
            DataManager::SetNumberPlay(DataManager::NumberPlay() + 1);
            if (events != nullptr) events->push_back("Context.Init");
        };
    }
    static void Disconnect() {
        StartGameController::isContextInit = nullptr;
        StartGameController::initContext = nullptr;
        StartGameController::ResetForTests();
    }
};

class ManualLocalClock final : public engine::LocalClock {
public:
    explicit ManualLocalClock(engine::LocalDateTime start) : now(start) {}
    engine::LocalDateTime Now() const override { return now; }
    engine::LocalDateTime now;
};

// 15 March 2024, 09:30 local time.
inline engine::LocalDateTime LaunchTime() {
    using namespace std::chrono;
    return local_days{year{2024} / March / 15} + hours{9} + minutes{30};
}

// Keeps what it is asked to schedule; can be made slow to start or to refuse.
class RecordingNotificationService final : public engine::LocalNotificationService {
public:
    std::vector<std::string>* events = nullptr;
    int framesToInitialise = 0;      // isInitialised turns true after this many asks
    bool givesNotifications = true;  // false: CreateNotification gives none
    int refuseFrom = -1;             // the schedule call (from 0) from which on it refuses
    std::vector<engine::PendingNotification> pending;
    int scheduleCalls = 0;
    int cancelCalls = 0;
    bool initialiseAsked = false;

    void Initialise() override {
        initialiseAsked = true;
        Note("Initialise");
    }
    bool isInitialised() const override {
        if (!initialiseAsked) return false;
        if (waited_ < framesToInitialise) {
            ++waited_;
            return false;
        }
        return true;
    }
    void CancelAll() override {
        ++cancelCalls;
        pending.clear();
        Note("CancelAll");
    }
    std::optional<engine::LocalNotification> CreateNotification() override {
        if (!givesNotifications) return std::nullopt;
        return engine::LocalNotification{};
    }
    std::optional<engine::PendingNotification> Schedule(const engine::LocalNotification& notification,
                                                        engine::LocalDateTime deliveryTime, bool reschedule) override {
        const int call = scheduleCalls++;
        Note("Schedule");
        if (refuseFrom >= 0 && call >= refuseFrom) return std::nullopt;
        pending.push_back({notification, deliveryTime, reschedule});
        return pending.back();
    }
    std::vector<engine::PendingNotification> Pending() const override { return pending; }

private:
    void Note(const std::string& what) {
        if (events != nullptr) events->push_back(what);
    }
    mutable int waited_ = 0;
};

}  // namespace game::testing_support
