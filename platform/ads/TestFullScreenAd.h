// An interstitial, rewarded video or app-open ad of the desktop test network: shown as a
// TestAdOverlay, with its events handed out by the network at the next frame.
#pragma once

#include <memory>
#include <string>

#include "platform/ads/FullScreenAd.h"
#include "platform/engine/ObjectHandle.h"

namespace engine {

class TestAdNetwork;

class TestFullScreenAd final : public FullScreenAd, public std::enable_shared_from_this<TestFullScreenAd> {
public:
    TestFullScreenAd(std::weak_ptr<TestAdNetwork> network, AdFormat format, std::string adUnitId);

    AdFormat format() const override { return format_; }
    bool CanShowAd() const override;
    void Show(std::function<void(const AdReward&)> onUserEarnedReward) override;
    void Destroy() override;

    const std::string& adUnitId() const { return adUnitId_; }

private:
    void FailToShow(int code, std::string message);
    void Present();
    void OnRewardEarned();
    void OnOverlayClosed();
    // Runs at the network's next dispatch, unless this ad is destroyed by then.
    void Later(void (TestFullScreenAd::*step)());

    std::weak_ptr<TestAdNetwork> network_;
    AdFormat format_;
    std::string adUnitId_;
    bool shown_ = false;
    bool destroyed_ = false;
    std::function<void(const AdReward&)> onUserEarnedReward_;
    ObjectHandle overlay_;
};

}  // namespace engine
