// A loaded full-screen ad (interstitial, rewarded video or app-open ad), owned by whoever
// loaded it. It can be shown once; its handlers hear what happens on screen. The network
// calls the handlers on the main thread; a destroyed ad calls none.
#pragma once

#include <functional>

#include "platform/ads/AdTypes.h"

namespace engine {

class FullScreenAd {
public:
    struct Handlers {
        std::function<void()> opened;
        std::function<void()> closed;
        std::function<void(const AdError&)> failedToShow;
        std::function<void()> impression;
        std::function<void(const AdValue&)> paid;
    };

    virtual ~FullScreenAd() = default;
    virtual AdFormat format() const = 0;
    // Loaded, not shown yet and not destroyed.
    virtual bool CanShowAd() const = 0;
    // Shows the ad. A rewarded ad calls `onUserEarnedReward` when it has been watched to the
    // end; other formats ignore it.
    virtual void Show(std::function<void(const AdReward&)> onUserEarnedReward = {}) = 0;
    // Takes it off the screen if it is there and stops all its handlers.
    virtual void Destroy() = 0;

    Handlers handlers;
};

}  // namespace engine
