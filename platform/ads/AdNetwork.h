// The mobile ads SDK of the primary ad network, as the game needs it: consent for the
// mediation partners, set-up, loading the four formats and the banner. A phone build wraps
// the real SDK; the desktop has TestAdNetwork. Results and ad events reach the game on the
// main thread only: whatever arrived meanwhile is handed out in DispatchEvents, which the
// Ads service calls at the start of every frame.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/ads/AdTypes.h"
#include "platform/ads/BannerView.h"
#include "platform/ads/FullScreenAd.h"

namespace engine {

class AdNetwork {
public:
    // With an ad or an error; a broken SDK may give neither, and callers must cope.
    using LoadCallback = std::function<void(std::shared_ptr<FullScreenAd> ad, std::optional<AdError> error)>;

    virtual ~AdNetwork() = default;

    // Before Initialize.
    virtual void SetPartnerConsent(const PartnerConsent& consent) = 0;
    // iOS only: pause the app while a full-screen ad is shown. Other platforms ignore it.
    virtual void SetiOSAppPauseOnBackground(bool pause) = 0;
    virtual void SetRequestConfiguration(const RequestConfiguration& configuration) = 0;
    // Starts the SDK for the app with this identifier.
    virtual void Initialize(const std::string& appId, std::function<void()> onComplete) = 0;

    // Loads one interstitial, rewarded or app-open ad.
    virtual void Load(AdFormat format, const std::string& adUnitId, const AdRequest& request,
                      LoadCallback onLoaded) = 0;
    // A new banner for the ad unit; it loads when LoadAd is called on it.
    virtual std::shared_ptr<BannerView> CreateBanner(const std::string& adUnitId, BannerSize size,
                                                     BannerPosition position) = 0;

    virtual void DispatchEvents() {}
};

}  // namespace engine
