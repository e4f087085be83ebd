// A banner: a strip at the edge of the screen that loads itself and shows once loaded unless
// hidden. Tapping it opens the advertiser's page (the network reports the full-screen
// content opening and closing). The network calls the handlers on the main thread.
#pragma once

#include <functional>

#include "platform/ads/AdTypes.h"

namespace engine {

class BannerView {
public:
    struct Handlers {
        std::function<void()> loaded;
        std::function<void(const AdError&)> loadFailed;
        std::function<void()> clicked;
        std::function<void()> fullScreenOpened;
        std::function<void()> fullScreenClosed;
        std::function<void(const AdValue&)> paid;
    };

    virtual ~BannerView() = default;
    virtual void LoadAd(const AdRequest& request) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Destroy() = 0;
    virtual bool isLoaded() const = 0;
    // Loaded, not hidden, not destroyed: on screen.
    virtual bool isVisible() const = 0;

    Handlers handlers;
};

}  // namespace engine
