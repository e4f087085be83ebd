/*
 * Takes one full-screen ad through a single showing. Show checks whether the ad may appear and
 * schedules either Present or a failure; Present opens the overlay, whose reward and close
 * callbacks come back through Later to OnRewardEarned and OnOverlayClosed. Each scheduled step
 * holds the ad weakly and does nothing once it is gone or destroyed, so the caller must keep the
 * ad alive until it closes to hear its events. Destroy silences the handlers and takes the overlay
 * down.
 */
#include "platform/ads/TestFullScreenAd.h"

#include "platform/ads/TestAdNetwork.h"
#include "platform/ads/TestAdOverlay.h"
#include "platform/engine/GameObject.h"

namespace engine {
namespace {

// Handlers are copied before they run: one may destroy the ad, and with it the handlers.
template <typename Handler, typename... Args>
void Fire(const Handler& handler, const Args&... args) {
    if (const Handler copy = handler) copy(args...);
}

TestAdOverlay::Kind OverlayKind(AdFormat format) {
    switch (format) {
        case AdFormat::Rewarded: return TestAdOverlay::Kind::Rewarded;
        case AdFormat::AppOpen: return TestAdOverlay::Kind::AppOpen;
        default: return TestAdOverlay::Kind::Interstitial;
    }
}

}  // namespace

TestFullScreenAd::TestFullScreenAd(std::weak_ptr<TestAdNetwork> network, AdFormat format, std::string adUnitId)
    : network_(std::move(network)), format_(format), adUnitId_(std::move(adUnitId)) {}

bool TestFullScreenAd::CanShowAd() const { return !shown_ && !destroyed_ && !network_.expired(); }

void TestFullScreenAd::Later(void (TestFullScreenAd::*step)()) {
    const std::shared_ptr<TestAdNetwork> network = network_.lock();
    if (!network) return;
    network->Schedule(0.0, [self = weak_from_this(), step] {
        const std::shared_ptr<TestFullScreenAd> ad = self.lock();
        if (ad && !ad->destroyed_) ((*ad).*step)();
    });
}

void TestFullScreenAd::Show(std::function<void(const AdReward&)> onUserEarnedReward) {
    const std::shared_ptr<TestAdNetwork> network = network_.lock();
    if (!network || destroyed_) return;
    network->Record(std::string("show ") + AdFormatName(format_));
    if (shown_) return FailToShow(1, "The ad has already been shown.");
    // Set before the checks below, so a try refused because of another overlay or by the failure
    // draw still uses the ad up: a second Show reports code 1.
    shown_ = true;
    if (network->overlay() != nullptr) return FailToShow(2, "Another full-screen ad is showing.");
    if (network->Draw(network->settings().showFailureRate)) return FailToShow(3, "The ad failed to present.");
    onUserEarnedReward_ = std::move(onUserEarnedReward);
    Later(&TestFullScreenAd::Present);
}

void TestFullScreenAd::FailToShow(int code, std::string message) {
    const std::shared_ptr<TestAdNetwork> network = network_.lock();
    if (!network) return;
    // A refusal is delivered by the network's dispatch like the other events, so Show has returned
    // before failedToShow runs.
    network->Schedule(0.0, [self = weak_from_this(), error = AdError{code, std::move(message)}] {
        const std::shared_ptr<TestFullScreenAd> ad = self.lock();
        if (ad && !ad->destroyed_) Fire(ad->handlers.failedToShow, error);
    });
}

void TestFullScreenAd::Present() {
    const std::shared_ptr<TestAdNetwork> network = network_.lock();
    if (!network) return;
    const TestAdNetworkSettings& settings = network->settings();
    TestAdOverlay::Setup setup;
    setup.kind = OverlayKind(format_);
    setup.adUnitId = adUnitId_;
    setup.countdownSeconds = format_ == AdFormat::Rewarded ? settings.rewardedSeconds : settings.interstitialSeconds;
    setup.font = settings.font;
    // Weak, because the overlay keeps these callbacks and may outlive the ad.
    const std::weak_ptr<TestFullScreenAd> self = weak_from_this();
    setup.onRewardEarned = [self] {
        if (const auto ad = self.lock()) ad->Later(&TestFullScreenAd::OnRewardEarned);
    };
    setup.onClosed = [self] {
        if (const auto ad = self.lock()) ad->Later(&TestFullScreenAd::OnOverlayClosed);
    };
    TestAdOverlay& overlay = TestAdOverlay::Open(network->engine(), std::move(setup));
    overlay_ = overlay.gameObject().handle();
    // Registered before the events go out, since Show and a banner tap ask the network for a
    // current overlay.
    network->SetOverlay(overlay_);
    Fire(handlers.opened);
    // The opened handler may destroy the ad, and the impression must not follow then.
    if (destroyed_) return;
    Fire(handlers.impression);
    // Interstitials and app-open ads earn on being seen; a video only once watched.
    if (!destroyed_ && format_ != AdFormat::Rewarded) Fire(handlers.paid, AdValue{"USD", 12000});
}

void TestFullScreenAd::OnRewardEarned() {
    // Copied first, as the callback may call Destroy, which empties the member while it runs.
    if (const auto reward = onUserEarnedReward_) reward(AdReward{});
    if (!destroyed_) Fire(handlers.paid, AdValue{"USD", 25000});
}

void TestFullScreenAd::OnOverlayClosed() {
    overlay_ = {};
    Fire(handlers.closed);
}

void TestFullScreenAd::Destroy() {
    if (destroyed_) return;
    // The flag goes up first, so that pending steps and the methods further up the stack see it;
    // Dismiss then removes the panel without calling onClosed.
    destroyed_ = true;
    handlers = {};
    onUserEarnedReward_ = {};
    if (GameObject* object = overlay_.Get()) {
        if (auto* overlay = object->GetComponent<TestAdOverlay>()) overlay->Dismiss();
    }
    overlay_ = {};
}

}  // namespace engine
