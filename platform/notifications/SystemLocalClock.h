// The device's local date and time, as the system's time zone gives it.
#pragma once

#include "platform/notifications/LocalClock.h"

namespace engine {

class SystemLocalClock final : public LocalClock {
public:
    LocalDateTime Now() const override;
};

}  // namespace engine
