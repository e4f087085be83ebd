// A banner of the desktop test network: a TestBannerStrip once loaded and while not hidden.
// Tapping it opens the advertiser's page as a full-screen panel.
#pragma once

#include <memory>
#include <string>

#include "platform/ads/BannerView.h"
#include "platform/engine/ObjectHandle.h"

namespace engine {

class TestAdNetwork;
class TestBannerStrip;

class TestBannerView final : public BannerView, public std::enable_shared_from_this<TestBannerView> {
public:
    TestBannerView(std::weak_ptr<TestAdNetwork> network, std::string adUnitId, BannerPosition position);
    ~TestBannerView() override;

    void LoadAd(const AdRequest& request) override;
    void Show() override;
    void Hide() override;
    void Destroy() override;
    bool isLoaded() const override { return loaded_ && !destroyed_; }
    bool isVisible() const override { return isLoaded() && !hidden_; }

    TestBannerStrip* strip() const;

private:
    void Finish(bool filled);
    void OnTapped();
    void Refresh();

    std::weak_ptr<TestAdNetwork> network_;
    std::string adUnitId_;
    BannerPosition position_;
    bool loaded_ = false;
    bool hidden_ = false;
    bool destroyed_ = false;
    ObjectHandle strip_;
};

}  // namespace engine
