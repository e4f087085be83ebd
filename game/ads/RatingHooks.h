// What the simple star panel of the game scene needs from the services beside it: the
// analytics event, the app context's "left for the store" flag and the interstitial offer.
// The app connects them once; each unconnected one is skipped.
#pragma once

#include <functional>
#include <string>

namespace game {

struct RatingHooks {
    // Sends an analytics event without parameters ("Rate_4").
    static inline std::function<void(const std::string& name)> logEvent;
    // Sets Context::isRate, so that the return from the store shows no app-open ad.
    static inline std::function<void()> setIsRate;
    // Offers an interstitial with no callback (AdsManager::ShowInterstitial).
    static inline std::function<void()> offerInterstitial;
};

}  // namespace game
