/*
 * Finds the engine's ads service, or adds one on first use.
 */
#include "platform/ads/Ads.h"

#include "platform/engine/Engine.h"

namespace engine {

Ads& Ads::Of(Engine& engine) {
    if (Ads* ads = engine.services().Find<Ads>()) return *ads;
    return engine.services().Emplace<Ads>();
}

}  // namespace engine
