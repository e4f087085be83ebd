// The app's one-time start-up, from the boot scene: it re-plans the return reminders (every
// reminder still pending from earlier launches is cancelled, a new series is scheduled) and
// runs the app context's start-up. A second start in the same process does nothing.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "platform/engine/Component.h"

namespace game {

class StartGameController final : public engine::Component {
public:
    // The app context's start-up and its "already started" flag. The app connects them to
    // Context::Init and Context::isInit; until it does, the component keeps its own flag
    // and no context start-up runs.
    static inline std::function<void()> initContext;
    static inline std::function<bool()> isContextInit;

    // Every reminder's title.
    static constexpr const char* kReminderTitle = "Quillorun";

    // The reminder texts, one drawn at random for each reminder.
    std::array<std::string, 10> messageArr{
        "\U0001F409 The adventure isn\u2019t over! Return to Quillorun now!",
        "\u2694\uFE0F New challenges await! Come back to Quillorun and continue your journey!",
        "\U0001F31F Your hero\u2019s journey needs you! Jump back into Quillorun today!",
        "\U0001F3C6 The battle is calling! Return to Quillorun and claim your victory!",
        "\U0001F525 Don\u2019t miss the action! Play Quillorun again and conquer the adventure!",
        "\U0001F409 Your quest awaits! Return to Quillorun and continue the journey!",
        "\u2694\uFE0F The adventure isn\u2019t the same without you! Come back and play now!",
        "\U0001F31F New challenges, new rewards! Jump back into Quillorun today!",
        "\U0001F525 Dragons, battles, and epic fun! Return to Quillorun now!",
        "\U0001F3C6 Your destiny awaits! Come back to Quillorun and become the hero!",
    };

    // Forgets the component's own flag: for tests that start the process over.
    static void ResetForTests() { startedWithoutContext_ = false; }

protected:
    void Start() override;

private:
    // Waits for the notification service, cancels what is pending and schedules one
    // reminder per hour count of the saved delay list, stopping at the first entry that is
    // not a whole number or the first reminder the service will not take.
    engine::Sequence SetupNotification();
    bool AlreadyStarted() const;

    static inline bool startedWithoutContext_ = false;
};

}  // namespace game
