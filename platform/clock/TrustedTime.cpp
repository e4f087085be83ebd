/*
 * Creates the service the first time an engine is asked for it and returns that same one
 * afterwards.
 */
#include "platform/clock/TrustedTime.h"

#include "platform/engine/Engine.h"

namespace engine {

TrustedTime& TrustedTime::Of(Engine& engine) {
    if (TrustedTime* time = engine.services().Find<TrustedTime>()) return *time;
    return engine.services().Emplace<TrustedTime>();
}

void TrustedTime::SetClock(std::shared_ptr<const TrustedClock> clock) {
    // The fallback keeps clock_ from becoming null.
    clock_ = clock ? std::move(clock) : std::make_shared<SystemTrustedClock>();
}

}  // namespace engine
