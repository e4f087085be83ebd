/*
 * Runs a banner from load to tap to removal, with the network's scheduler as its clock. LoadAd
 * schedules Finish, which creates the strip on the first fill and fires the load events; a tap on
 * the strip comes back through OnTapped, which opens the advertiser's panel. The strip is held by
 * handle and the network weakly, so each use looks them up again and copes with their absence.
 * After Destroy no further handler is fired.
 */
#include "platform/ads/TestBannerView.h"

#include "platform/ads/TestAdNetwork.h"
#include "platform/ads/TestAdOverlay.h"
#include "platform/ads/TestBannerStrip.h"
#include "platform/engine/GameObject.h"

namespace engine {
namespace {

template <typename Handler, typename... Args>
void Fire(const Handler& handler, const Args&... args) {
    // Runs a copy, because a handler may call Destroy, which clears the handlers while one of them
    // is still running.
    if (const Handler copy = handler) copy(args...);
}

}  // namespace

TestBannerView::TestBannerView(std::weak_ptr<TestAdNetwork> network, std::string adUnitId, BannerPosition position)
    : network_(std::move(network)), adUnitId_(std::move(adUnitId)), position_(position) {}

TestBannerView::~TestBannerView() {
    if (GameObject* object = strip_.Get()) object->Destroy();
}

TestBannerStrip* TestBannerView::strip() const {
    GameObject* object = strip_.Get();
    return object != nullptr ? object->GetComponent<TestBannerStrip>() : nullptr;
}

void TestBannerView::LoadAd(const AdRequest& /*request*/) {
    const std::shared_ptr<TestAdNetwork> network = network_.lock();
    if (!network || destroyed_) return;
    network->Record("load banner " + adUnitId_);
    // An empty ad unit id fails without the load delay, yet still goes through the scheduler like
    // any other load.
    const double delay = adUnitId_.empty() ? 0.0 : network->settings().loadSeconds;
    network->Schedule(delay, [self = weak_from_this()] {
        const std::shared_ptr<TestBannerView> banner = self.lock();
        if (!banner || banner->destroyed_) return;
        const std::shared_ptr<TestAdNetwork> owner = banner->network_.lock();
        banner->Finish(owner && !banner->adUnitId_.empty() && owner->Draw(owner->settings().fillRate));
    });
}

void TestBannerView::Finish(bool filled) {
    if (!filled) {
        Fire(handlers.loadFailed, adUnitId_.empty() ? AdError{1, "Invalid ad unit id: none given."}
                                                    : AdError{3, "No fill."});
        return;
    }
    loaded_ = true;
    // A later load keeps the strip already there and just refreshes it.
    if (!strip_) {
        const std::shared_ptr<TestAdNetwork> network = network_.lock();
        if (!network) return;
        TestBannerStrip::Setup setup;
        setup.adUnitId = adUnitId_;
        setup.position = position_;
        setup.height = network->settings().bannerHeight;
        setup.font = network->settings().font;
        setup.onClicked = [self = weak_from_this()] {
            if (const auto banner = self.lock()) banner->OnTapped();
        };
        strip_ = TestBannerStrip::Open(network->engine(), std::move(setup)).gameObject().handle();
    }
    Refresh();
    Fire(handlers.loaded);
    // The loaded handler may have called Destroy, so the flag is read again.
    if (!destroyed_) Fire(handlers.paid, AdValue{"USD", 800});
}

void TestBannerView::OnTapped() {
    const std::shared_ptr<TestAdNetwork> network = network_.lock();
    // One full-screen panel at a time: a tap while another is up is ignored.
    if (!network || destroyed_ || network->overlay() != nullptr) return;
    Fire(handlers.clicked);
    if (destroyed_) return;
    Fire(handlers.fullScreenOpened);
    TestAdOverlay::Setup setup;
    setup.kind = TestAdOverlay::Kind::AdvertiserPage;
    setup.adUnitId = adUnitId_;
    setup.font = network->settings().font;
    setup.onClosed = [self = weak_from_this()] {
        const auto banner = self.lock();
        if (!banner) return;
        const auto owner = banner->network_.lock();
        if (!owner) return;
        // Closing is reported by a scheduled step, not from inside the button press; the view may
        // be gone by then, so it is looked up again.
        owner->Schedule(0.0, [self = std::weak_ptr(banner)] {
            const auto again = self.lock();
            if (again && !again->destroyed_) Fire(again->handlers.fullScreenClosed);
        });
    };
    network->SetOverlay(TestAdOverlay::Open(network->engine(), std::move(setup)).gameObject().handle());
}

void TestBannerView::Show() {
    hidden_ = false;
    Refresh();
}

void TestBannerView::Hide() {
    hidden_ = true;
    Refresh();
}

void TestBannerView::Refresh() {
    // There is no strip before the first fill; Show and Hide then just set the flag, which Finish
    // applies through this method.
    if (TestBannerStrip* shownStrip = strip()) shownStrip->SetShown(isVisible());
}

void TestBannerView::Destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    handlers = {};
    if (GameObject* object = strip_.Get()) object->Destroy();
    strip_ = {};
}

}  // namespace engine
