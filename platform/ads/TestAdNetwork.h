// The desktop's ad network. It behaves like a real one as far as the game can tell: start-up
// and loads take time (real seconds of the engine's clock, so tests on the virtual clock are
// exact), a load brings an ad only as often as the fill rate says and a shown ad may fail to
// present (both drawn from a seeded generator of its own, so ads never change the game's
// random numbers), full-screen ads are panels over the game (TestAdOverlay) and the banner
// is a strip at the screen's edge (TestBannerStrip). Every result and ad event is handed out
// in DispatchEvents, at the start of a frame, never inside the call that caused it.
//
// Create it with std::make_shared: ads and banners keep a weak link to it, so one that
// outlives the network is inert instead of dangling.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ads/AdNetwork.h"
#include "platform/engine/ObjectHandle.h"
#include "platform/engine/Random.h"

namespace engine {

class Engine;
class TestAdOverlay;
class TestBannerStrip;
class TestBannerView;

struct TestAdNetworkSettings {
    double initializeSeconds = 0.5;    // real seconds the SDK takes to start, as a phone's does
    double loadSeconds = 1.5;          // real seconds per load: a request over a mobile network
    float fillRate = 0.9f;             // chance, 0 to 1, that a load brings an ad; real fill is rarely 1
    float showFailureRate = 0.0f;      // chance, 0 to 1, that a loaded ad fails to present
    std::uint64_t seed = 1;            // of the fill and failure draws
    double interstitialSeconds = 5.0;  // before an interstitial can be closed
    double rewardedSeconds = 15.0;     // of watching before a video's reward is earned
    float bannerHeight = 64.0f;        // canvas pixels of the 720 high screen
    std::string font = "Quicksand-Bold";
};

class TestAdNetwork final : public AdNetwork, public std::enable_shared_from_this<TestAdNetwork> {
public:
    TestAdNetwork(Engine& engine, TestAdNetworkSettings settings);
    ~TestAdNetwork() override;

    void SetPartnerConsent(const PartnerConsent& consent) override;
    void SetiOSAppPauseOnBackground(bool pause) override;
    void SetRequestConfiguration(const RequestConfiguration& configuration) override;
    void Initialize(const std::string& appId, std::function<void()> onComplete) override;
    void Load(AdFormat format, const std::string& adUnitId, const AdRequest& request,
              LoadCallback onLoaded) override;
    std::shared_ptr<BannerView> CreateBanner(const std::string& adUnitId, BannerSize size,
                                             BannerPosition position) override;
    void DispatchEvents() override;

    // What the game asked of the network, in order: "consent <partner> <kind>",
    // "initialize <app id>", "load <format> <unit>", "banner <unit>", "show <format>".
    const std::vector<std::string>& journal() const { return journal_; }
    const std::vector<PartnerConsent>& partnerConsents() const { return consents_; }
    const RequestConfiguration& requestConfiguration() const { return requestConfiguration_; }
    bool initialized() const { return initialized_; }
    // Loads started of one format (banners count their LoadAd calls).
    int LoadCount(AdFormat format) const;

    // The full-screen panel on screen, if any; the banner strip, if one is shown.
    TestAdOverlay* overlay() const;
    TestBannerStrip* bannerStrip() const;

    TestAdNetworkSettings& settings() { return settings_; }
    Engine& engine() const { return engine_; }

private:
    friend class TestFullScreenAd;
    friend class TestBannerView;

    // Runs `event` at the first dispatch at least `delaySeconds` of real time from now.
    void Schedule(double delaySeconds, std::function<void()> event);
    bool Draw(float chance);
    void Record(std::string entry) { journal_.push_back(std::move(entry)); }
    void SetOverlay(ObjectHandle overlay) { overlay_ = overlay; }

    struct Pending {
        double due;
        std::uint64_t order;
        std::function<void()> event;
    };

    Engine& engine_;
    TestAdNetworkSettings settings_;
    Random random_;
    std::vector<Pending> pending_;
    std::uint64_t nextOrder_ = 0;
    std::vector<std::string> journal_;
    std::vector<PartnerConsent> consents_;
    RequestConfiguration requestConfiguration_;
    bool initialized_ = false;
    ObjectHandle overlay_;
    std::vector<std::weak_ptr<TestBannerView>> banners_;
};

}  // namespace engine
