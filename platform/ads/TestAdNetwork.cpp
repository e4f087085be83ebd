/*
 * Plays an ad SDK on a queue of timed events. Calls such as Load and Initialize write a journal
 * entry at once and leave their answer in pending_; DispatchEvents later runs the answers that
 * have come due. Chance is drawn when an answer runs, not when it was asked for, so the order of
 * dispatch decides which load gets which random number. Ads and banners belong to the callers, and
 * the network holds banners only weakly.
 */
#include "platform/ads/TestAdNetwork.h"

#include <algorithm>

#include "platform/ads/TestAdOverlay.h"
#include "platform/ads/TestBannerStrip.h"
#include "platform/ads/TestBannerView.h"
#include "platform/ads/TestFullScreenAd.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace engine {

TestAdNetwork::TestAdNetwork(Engine& engine, TestAdNetworkSettings settings)
    : engine_(engine), settings_(std::move(settings)), random_(settings_.seed) {}

TestAdNetwork::~TestAdNetwork() = default;

void TestAdNetwork::SetPartnerConsent(const PartnerConsent& consent) {
    Record("consent " + consent.partner + " " + ConsentKindName(consent.kind));
    consents_.push_back(consent);
}

void TestAdNetwork::SetiOSAppPauseOnBackground(bool pause) {
    Record(std::string("ios-app-pause ") + (pause ? "on" : "off"));
}

void TestAdNetwork::SetRequestConfiguration(const RequestConfiguration& configuration) {
    Record("request-configuration");
    requestConfiguration_ = configuration;
}

void TestAdNetwork::Initialize(const std::string& appId, std::function<void()> onComplete) {
    Record("initialize " + appId);
    Schedule(settings_.initializeSeconds, [this, onComplete = std::move(onComplete)] {
        // Set before the callback, so that code run by it already finds the network initialized.
        initialized_ = true;
        if (onComplete) onComplete();
    });
}

void TestAdNetwork::Load(AdFormat format, const std::string& adUnitId, const AdRequest& /*request*/,
                         LoadCallback onLoaded) {
    Record(std::string("load ") + AdFormatName(format) + " " + adUnitId);
    // A missing id fails without the loading time, yet still through the queue, so the callback
    // does not run inside Load.
    const double delay = adUnitId.empty() ? 0.0 : settings_.loadSeconds;
    Schedule(delay, [this, format, adUnitId, onLoaded = std::move(onLoaded)] {
        if (!onLoaded) return;
        // Tested before the draw, so a load without an id uses up no random number and leaves the
        // results of later loads unchanged.
        if (adUnitId.empty()) return onLoaded(nullptr, AdError{1, "Invalid ad unit id: none given."});
        if (!Draw(settings_.fillRate)) return onLoaded(nullptr, AdError{3, "No fill."});
        onLoaded(std::make_shared<TestFullScreenAd>(weak_from_this(), format, adUnitId), std::nullopt);
    });
}

std::shared_ptr<BannerView> TestAdNetwork::CreateBanner(const std::string& adUnitId, BannerSize /*size*/,
                                                        BannerPosition position) {
    Record("banner " + adUnitId);
    auto banner = std::make_shared<TestBannerView>(weak_from_this(), adUnitId, position);
    // Drops the entries of banners whose owners have let go, so the list does not grow with each
    // new banner.
    std::erase_if(banners_, [](const std::weak_ptr<TestBannerView>& old) { return old.expired(); });
    banners_.push_back(banner);
    return banner;
}

int TestAdNetwork::LoadCount(AdFormat format) const {
    // The trailing space ends the format's name, so the whole word has to match and not just its
    // beginning.
    const std::string prefix = std::string("load ") + AdFormatName(format) + " ";
    return static_cast<int>(std::count_if(journal_.begin(), journal_.end(),
                                          [&](const std::string& entry) { return entry.starts_with(prefix); }));
}

TestAdOverlay* TestAdNetwork::overlay() const {
    GameObject* object = overlay_.Get();
    return object != nullptr ? object->GetComponent<TestAdOverlay>() : nullptr;
}

TestBannerStrip* TestAdNetwork::bannerStrip() const {
    for (const auto& weak : banners_) {
        const std::shared_ptr<TestBannerView> banner = weak.lock();
        if (banner && banner->isVisible()) return banner->strip();
    }
    return nullptr;
}

void TestAdNetwork::Schedule(double delaySeconds, std::function<void()> event) {
    // The order number settles ties between events due at the same moment. A negative delay counts
    // as zero.
    pending_.push_back({engine_.time().realtimeSinceStartup() + std::max(0.0, delaySeconds), nextOrder_++,
                        std::move(event)});
}

bool TestAdNetwork::Draw(float chance) {
    // A chance of 1 or 0 is decided without touching the generator, so moving a rate to or from
    // these ends shifts the numbers that later draws get.
    if (chance >= 1.0f) return true;
    if (chance <= 0.0f) return false;
    return random_.Value() < chance;
}

void TestAdNetwork::DispatchEvents() {
    // Only what was due before this dispatch started; events scheduled by these wait for the
    // next frame, as they would arrive from a real SDK.
    const double now = engine_.time().realtimeSinceStartup();
    const std::uint64_t last = nextOrder_;
    // Due events leave pending_ before the first one runs: an event may call Schedule, and adding
    // to the vector during the walk would invalidate the iterator.
    std::vector<Pending> due;
    for (auto it = pending_.begin(); it != pending_.end();) {
        if (it->due <= now && it->order < last) {
            due.push_back(std::move(*it));
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
    // After a long frame several events may be due. A load made at 10.0 with a delay of 1.5 runs
    // after one without an id made at 10.2, and equal times keep the order of the calls.
    std::sort(due.begin(), due.end(), [](const Pending& a, const Pending& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    for (Pending& pending : due) pending.event();
}

}  // namespace engine
