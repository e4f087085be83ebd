// The app's trusted clock as an engine service, found with TrustedTime::Of(engine). It holds
// the system clock until the app or a test installs another.
#pragma once

#include <memory>

#include "platform/clock/TrustedClock.h"
#include "platform/engine/Services.h"

namespace engine {

class Engine;

class TrustedTime final : public Service {
public:
    static TrustedTime& Of(Engine& engine);

    // A null clock puts the system clock back.
    void SetClock(std::shared_ptr<const TrustedClock> clock);
    const std::shared_ptr<const TrustedClock>& clock() const { return clock_; }

private:
    std::shared_ptr<const TrustedClock> clock_ = std::make_shared<SystemTrustedClock>();
};

}  // namespace engine
