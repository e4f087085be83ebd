// Where the reminders read "now" from: the system's local wall clock in the game, a clock
// the test sets in tests. Kept apart from the trusted clock of the daily rewards, as a
// reminder only needs the player's own idea of the time.
#pragma once

#include "platform/notifications/LocalDateTime.h"

namespace engine {

class LocalClock {
public:
    virtual ~LocalClock() = default;
    virtual LocalDateTime Now() const = 0;
};

}  // namespace engine
