/*
 * Each ad format runs through a cycle of request, result, display and replacement, driven by
 * handlers that the ad network calls back. Setup must come first, because the full-screen formats
 * are requested only from its initialization callback; the banner is made when it is first asked
 * for. A load result goes to the format's loaded handler, which stores the ad or schedules a
 * delayed retry through a sequence. Showing a full-screen ad hands control to the SDK until a
 * closed or failed-to-show handler settles the waiting callback, if there is one, and arranges the
 * next load. The pause flag on AdsManager is shared by the banner, interstitial and video paths.
 */
#include "game/ads/PrimaryAds.h"

#include <utility>

#include "game/ads/AdsManager.h"
#include "game/ads/FBAnalytics.h"
#include "game/ads/GameAdConfig.h"
#include "game/data/Context.h"
#include "game/data/DataManager.h"
#include "platform/ads/Ads.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace game {
namespace {

// InBootScene compares this with the active scene's name, so the two must match exactly. On a
// mismatch the start-up ad would not show, and the end of an app-open ad would bring the banner
// back over the boot scene.
constexpr const char* kBootScene = "FirstLoadScene";
// The banner's page stays "open" a moment after the player is back, so the return from it
// is still seen as an ad's doing.
constexpr double kContentClosedDelaySeconds = 3.0;

// The same text serves as log line and analytics event name. For the banner, interstitial and
// video the counter stays at its limit until a load succeeds, so another failed request reports
// again at once.
void ReportLimit(const char* event) {
    engine::Log::Debug(event);
    FBAnalytics::LogEvent(event);
}

}  // namespace

// Set in Awake and cleared in OnDestroy, so it is null outside the adapter's life.
PrimaryAds* PrimaryAds::instance = nullptr;

// The return type is deduced from the body, so this definition has to stay above the methods that
// use it.
template <typename Handler>
auto PrimaryAds::Guarded(Handler handler) {
    // The handlers capture a raw this, and the token tells whether it still points to a live
    // adapter. It must be held weakly: a strong copy inside a handler would keep the token alive
    // after OnDestroy and the check would always pass.
    return [alive = std::weak_ptr<bool>(alive_), handler = std::move(handler)](auto&&... arguments) {
        // The lock lasts only for the test, not for the call. That is enough while results and
        // destruction share the main thread; a handler that destroys the adapter must not touch it
        // afterwards.
        if (alive.lock()) handler(std::forward<decltype(arguments)>(arguments)...);
    };
}

void PrimaryAds::Awake() {
    // A second adapter removes itself and leaves instance pointing to the first. Its own OnDestroy
    // then finds that instance is not itself and leaves the pointer alone.
    if (instance != nullptr && instance != this) {
        engine::Log::Debug("PrimaryAds: one exists already, this one is removed");
        gameObject().Destroy();
        return;
    }
    instance = this;
}

void PrimaryAds::OnDestroy() {
    // Dropped before the ads are destroyed, so a closed or failed event raised by the calls below
    // finds the token gone and starts no callback, sequence or reload.
    alive_.reset();
    for (auto* ad : {&appOpenAd, &interstitialAd, &rewardedAd}) {
        if (*ad) (*ad)->Destroy();
        ad->reset();
    }
    DestroyBannerAd();
    bannerView.reset();
    if (instance == this) instance = nullptr;
}

engine::AdNetwork* PrimaryAds::network() const { return engine::Ads::Of(engine()).network(); }

bool PrimaryAds::InBootScene() const { return engine().scenes().activeScene().name() == kBootScene; }

// The flag lives on the mediator; without one the call does nothing.
void PrimaryAds::SetPauseByAds(bool value) const {
    if (AdsManager::instance != nullptr) AdsManager::instance->PauseByAds = value;
}

void PrimaryAds::Setup() {
    engine::AdNetwork* ads = network();
    if (ads == nullptr) {
        engine::Log::Warning("no ad network is installed: the game runs without ads");
        return;
    }
    ads->SetiOSAppPauseOnBackground(true);
    ads->SetRequestConfiguration({{"SIMULATOR", ""}});
    ads->Initialize(GameAdConfig::APP_ID_PRIMARY, Guarded([this] {
                        RequestAndLoadInterstitialAd();
                        RequestAndLoadRewardedAd();
                        RequestAndLoadAppOpenAd();
                    }));
}

// The attempts argument is the format's own counter, which a successful load sets back to 0. It is
// raised before the delay is computed, so with a step of 20 seconds the first failure waits 20,
// the third 60 and the tenth 200. An eleventh failure in a row finds the counter at 10 and gets
// false, with nothing scheduled.
bool PrimaryAds::RetryLater(int& attempts, int maxAttempts, float stepSeconds, void (PrimaryAds::*load)(),
                            const char* reloadLine) {
    if (attempts >= maxAttempts) return false;
    ++attempts;
    StartSequence(LoadAfter(static_cast<double>(stepSeconds) * attempts, load, reloadLine));
    return true;
}

// The sequence keeps only the pointer to reloadLine and reads it after the wait, so the text must
// live that long; the callers pass string literals or null.
engine::Sequence PrimaryAds::LoadAfter(double seconds, void (PrimaryAds::*load)(), const char* reloadLine) {
    co_await engine::WaitForSecondsRealtime(seconds);
    if (reloadLine != nullptr) engine::Log::Debug(reloadLine);
    (this->*load)();
}

// The step is taken by value so that it lives in the sequence until the frame ends; a reference to
// the caller's lambda would dangle by then.
engine::Sequence PrimaryAds::AtEndOfFrame(std::function<void()> step) {
    co_await engine::WaitForEndOfFrame();
    step();
}

engine::Sequence PrimaryAds::ContentClosedAfter(double seconds) {
    co_await engine::WaitForSecondsRealtime(seconds);
    SetPauseByAds(false);
    engine::Log::Debug("Content Closed");
}

// Banner.

void PrimaryAds::ShowBannerAd() {
    // Set before the request below, because RequestBannerAd reads it to decide whether the new
    // view starts hidden.
    bannerHidden_ = false;
    if (bannerView) {
        bannerView->Show();
    } else {
        RequestBannerAd();
    }
}

void PrimaryAds::HideBannerAd() {
    bannerHidden_ = true;
    if (bannerView) bannerView->Hide();
}

// The pointer is left in place; both callers in this class replace or reset it right afterwards.
void PrimaryAds::DestroyBannerAd() {
    if (bannerView) bannerView->Destroy();
}

void PrimaryAds::RequestBannerAd() {
    engine::AdNetwork* ads = network();
    if (ads == nullptr) return;
    DestroyBannerAd();
    bannerView = ads->CreateBanner(GameAdConfig::BANNER_PRIMARY, engine::BannerSize::AnchoredAdaptiveFullWidth,
                                   engine::BannerPosition::Bottom);
    if (!bannerView) return;
    // The handlers are attached and the hidden state applied before LoadAd, so no result can
    // arrive unheard and a hidden banner does not appear on loading.
    auto& handlers = bannerView->handlers;
    handlers.loaded = Guarded([this] { numReqBanner = 0; });
    // The failed view stays in bannerView during the wait; the retry destroys it and makes a new
    // one.
    handlers.loadFailed = Guarded([this](const engine::AdError& error) {
        engine::Log::Debug("Banner failed to load: ", error.message);
        if (!RetryLater(numReqBanner, GameAdConfig::MAX_REQUEST_BANNER, GameAdConfig::TIME_RELOAD_BANNER,
                        &PrimaryAds::RequestBannerAd, "Reload Banner")) {
            ReportLimit("max_request_banner");
        }
    });
    // A click may take the player out of the app, so it raises the same flag as leaving for the
    // store page.
    handlers.clicked = Guarded([] {
        if (AdsManager::instance != nullptr) ++AdsManager::instance->numberBannerClicked;
        Context::isRate = true;
        engine::Log::Debug("Click");
    });
    handlers.fullScreenOpened = Guarded([this] {
        SetPauseByAds(true);
        engine::Log::Debug("Content Opened");
    });
    handlers.fullScreenClosed = Guarded([this] { StartSequence(ContentClosedAfter(kContentClosedDelaySeconds)); });
    if (bannerHidden_) bannerView->Hide();
    bannerView->LoadAd(CreateAdRequest());
}

// Interstitial.

void PrimaryAds::RequestAndLoadInterstitialAd() {
    engine::AdNetwork* ads = network();
    if (ads == nullptr) return;
    DestroyInterstitialAd();
    // With the pointer cleared, IsInterstitialAdLoaded answers false until the new ad arrives.
    interstitialAd.reset();
    ads->Load(engine::AdFormat::Interstitial, GameAdConfig::INTER_PRIMARY, CreateAdRequest(),
              Guarded([this](std::shared_ptr<engine::FullScreenAd> ad, std::optional<engine::AdError> error) {
                  OnInterstitialLoaded(std::move(ad), error);
              }));
}

void PrimaryAds::OnInterstitialLoaded(std::shared_ptr<engine::FullScreenAd> ad,
                                      const std::optional<engine::AdError>& error) {
    if (error) {
        engine::Log::Debug("Interstitial ad failed to load an ad with error : ", error->message);
        return OnInterstitialFailed();
    }
    if (!ad) {
        engine::Log::Debug("Unexpected error: Interstitial load event fired with null ad and null error.");
        return OnInterstitialFailed();
    }
    // Two overlapping requests can both deliver an ad. The later one wins and the earlier is
    // released; the comparison keeps an ad that is delivered twice from being destroyed.
    if (interstitialAd && interstitialAd != ad) interstitialAd->Destroy();
    interstitialAd = std::move(ad);
    numReqInter = 0;
    interstitialAd->handlers.closed = Guarded([this] { OnInterstitialGone(); });
    interstitialAd->handlers.failedToShow = Guarded([this](const engine::AdError& showError) {
        engine::Log::Debug("Interstitial ad failed to show: ", showError.message);
        OnInterstitialGone();
    });
}

void PrimaryAds::OnInterstitialFailed() {
    if (!RetryLater(numReqInter, GameAdConfig::MAX_REQUEST_INTER, GameAdConfig::TIME_RELOAD_INTER,
                    &PrimaryAds::RequestAndLoadInterstitialAd, "Reload Inter")) {
        ReportLimit("max_request_inter");
    }
    SetPauseByAds(false);
}

void PrimaryAds::OnInterstitialGone() {
    // The callback is taken out of the member before it runs. A second end event then finds
    // nothing to call, and a callback that stores a new one does not have it erased here. A failed
    // show arrives here too, so the caller continues either way.
    if (const auto closed = std::exchange(callbackInterAdClosed, {})) closed();
    // The pause flag stays up until the frame ends, so code that runs later in this frame still
    // sees the interruption as an ad's doing.
    StartSequence(AtEndOfFrame([this] {
        SetPauseByAds(false);
        RequestAndLoadInterstitialAd();
    }));
}

bool PrimaryAds::IsInterstitialAdLoaded() const { return interstitialAd && interstitialAd->CanShowAd(); }

void PrimaryAds::ShowInterstitialAd(std::function<void()> callback) {
    callbackInterAdClosed = std::move(callback);
    if (!IsInterstitialAdLoaded()) return;
    // Raised before Show, so the flag already holds when the ad takes the screen.
    SetPauseByAds(true);
    interstitialAd->Show();
}

void PrimaryAds::DestroyInterstitialAd() {
    if (interstitialAd) interstitialAd->Destroy();
}

// Rewarded video.

void PrimaryAds::RequestAndLoadRewardedAd() {
    engine::AdNetwork* ads = network();
    if (ads == nullptr) return;
    if (rewardedAd) rewardedAd->Destroy();
    rewardedAd.reset();
    ads->Load(engine::AdFormat::Rewarded, GameAdConfig::VIDEO_PRIMARY, CreateAdRequest(),
              Guarded([this](std::shared_ptr<engine::FullScreenAd> ad, std::optional<engine::AdError> error) {
                  OnRewardedLoaded(std::move(ad), error);
              }));
}

void PrimaryAds::OnRewardedLoaded(std::shared_ptr<engine::FullScreenAd> ad,
                                  const std::optional<engine::AdError>& error) {
    if (error) {
        engine::Log::Debug("Rewarded ad failed to load an ad with error : ", error->message);
        return OnRewardedFailed();
    }
    if (!ad) {
        engine::Log::Debug("Unexpected error: Rewarded load event fired with null ad and null error.");
        return OnRewardedFailed();
    }
    if (rewardedAd && rewardedAd != ad) rewardedAd->Destroy();
    rewardedAd = std::move(ad);
    numReqVideo = 0;
    rewardedAd->handlers.failedToShow = Guarded([this](const engine::AdError& showError) {
        engine::Log::Debug("Rewarded ad failed to show: ", showError.message);
        OnRewardedFailedToShow();
    });
    rewardedAd->handlers.closed = Guarded([this] { OnRewardedClosed(); });
    rewardedAd->handlers.paid = Guarded([this](const engine::AdValue&) {
        hasReceivedRewardedAd = true;
        engine::Log::Debug("Earn Reward");
    });
}

void PrimaryAds::OnRewardedFailed() {
    if (!RetryLater(numReqVideo, GameAdConfig::MAX_REQUEST_VIDEO, GameAdConfig::TIME_RELOAD_VIDEO,
                    &PrimaryAds::RequestAndLoadRewardedAd, "Reload Video")) {
        ReportLimit("max_request_video");
    }
    SetPauseByAds(false);
}

void PrimaryAds::OnRewardedClosed() {
    engine::Log::Debug("Reward Closed");
    RequestAndLoadRewardedAd();
    // The result is read at the end of the frame, so a reward reported after the close but within
    // the same frame still counts as Finished. The reload started above does not touch
    // hasReceivedRewardedAd; the next ShowRewardedAd clears it.
    StartSequence(AtEndOfFrame([this] {
        engine::Log::Debug("Wait For End Of Frame");
        const ShowResult result = hasReceivedRewardedAd ? ShowResult::Finished : ShowResult::Skipped;
        // Taken before it runs: one result per shown video, whatever else the SDK reports.
        if (const auto closed = std::exchange(callbackRewardedAdClosed, {})) closed(result);
        SetPauseByAds(false);
    }));
}

// There is no reward to wait for, so Failed is reported at once, while the pause flag is still up.
void PrimaryAds::OnRewardedFailedToShow() {
    RequestAndLoadRewardedAd();
    if (const auto closed = std::exchange(callbackRewardedAdClosed, {})) closed(ShowResult::Failed);
    SetPauseByAds(false);
    hasReceivedRewardedAd = false;
}

bool PrimaryAds::IsRewardedAdLoaded() const { return rewardedAd && rewardedAd->CanShowAd(); }

void PrimaryAds::ShowRewardedAd(std::function<void(ShowResult)> callback) {
    engine::Log::Debug("Showing Reward ad");
    // Checked before anything is stored, so a refused request leaves the callback and reward flag
    // of an earlier video untouched.
    if (!IsRewardedAdLoaded()) return;
    callbackRewardedAdClosed = std::move(callback);
    hasReceivedRewardedAd = false;
    SetPauseByAds(true);
    rewardedAd->Show(Guarded([this](const engine::AdReward&) {
        hasReceivedRewardedAd = true;
        engine::Log::Debug("Has Received rewarded");
    }));
}

// App-open ad.

void PrimaryAds::RequestAndLoadAppOpenAd() {
    engine::AdNetwork* ads = network();
    if (ads == nullptr) return;
    ads->Load(engine::AdFormat::AppOpen, GameAdConfig::OPEN_AD_PRIMARY, CreateAdRequest(),
              Guarded([this](std::shared_ptr<engine::FullScreenAd> ad, std::optional<engine::AdError> error) {
                  OnAppOpenLoaded(std::move(ad), error);
              }));
}

void PrimaryAds::OnAppOpenLoaded(std::shared_ptr<engine::FullScreenAd> ad,
                                 const std::optional<engine::AdError>& error) {
    if (error || !ad) {
        engine::Log::Debug("AppOpenAd load failed, error: ", error ? error->message : "no ad and no error");
        if (numReqAppOpen >= GameAdConfig::MAX_REQUEST_APP_OPEN) {
            FBAnalytics::LogEvent("limit app open");
            return;
        }
        ++numReqAppOpen;
        StartSequence(LoadAfter(static_cast<double>(GameAdConfig::TIME_RELOAD_APP_OPEN) * numReqAppOpen,
                                &PrimaryAds::RequestAndLoadAppOpenAd, nullptr));
        return;
    }
    engine::Log::Debug("AppOpenAd loaded. Please background the app and return.");
    // An ad that is on screen is spared the Destroy call when a newer one arrives.
    if (appOpenAd && appOpenAd != ad && !isShowingAppOpenAd) appOpenAd->Destroy();
    appOpenAd = std::move(ad);
    // Only the first successful load may show an ad by itself; later ones wait for a call to
    // ShowAppOpenAd. The chance is used up even if that load arrives after the boot scene has gone
    // or on too early a launch: with a threshold of 3, launch 2 shows nothing and launch 3 does.
    if (isFirstTimeOpen) return;
    isFirstTimeOpen = true;
    // The start-up ad over the boot scene, from the launch the operator chose on.
    if (InBootScene() && DataManager::NumberPlay() >= DataManager::NumberShowAppOpen()) ShowAppOpenAd();
}

void PrimaryAds::ShowAppOpenAd() {
    if (isShowingAppOpenAd) return;
    if (!appOpenAd) {
        engine::Log::Debug("AppOpenAd not loaded.");
        return;
    }
    // Asked twice before it is on screen (a quick switch away and back): it shows once.
    if (!appOpenAd->CanShowAd()) return;
    // Hidden only after the checks above, so a refused request leaves the banner as it was. Both
    // end handlers ask for it back, except in the boot scene.
    if (AdsManager::instance != nullptr) AdsManager::instance->HideBanner();
    auto& handlers = appOpenAd->handlers;
    // The showing flag follows the SDK's opened event, not the Show call. The event name depends
    // on the scene at that moment, separating start-up ads from those shown later.
    handlers.opened = Guarded([this] {
        isShowingAppOpenAd = true;
        engine::Log::Debug("AppOpenAd presented.");
        FBAnalytics::LogEvent(InBootScene() ? "app_open_start_game" : "app_open_paused");
    });
    handlers.impression = Guarded([] { engine::Log::Debug("AppOpenAd recorded an impression."); });
    handlers.paid = Guarded([](const engine::AdValue& value) {
        engine::Log::Debug("AppOpenAd received a paid event.", " (currency: ", value.currencyCode,
                           ", value: ", value.valueMicros);
    });
    handlers.closed = Guarded([this] { OnAppOpenGone(); });
    handlers.failedToShow = Guarded([this](const engine::AdError& error) { OnAppOpenFailedToShow(error); });
    appOpenAd->Show();
}

void PrimaryAds::OnAppOpenGone() {
    isShowingAppOpenAd = false;
    engine::Log::Debug("AppOpenAd dismissed.");
    // The used ad is dropped before the next request, so ShowAppOpenAd finds none until the new
    // one has loaded.
    if (appOpenAd) appOpenAd->Destroy();
    appOpenAd.reset();
    if (!InBootScene() && AdsManager::instance != nullptr) AdsManager::instance->ShowBanner();
    RequestAndLoadAppOpenAd();
}

void PrimaryAds::OnAppOpenFailedToShow(const engine::AdError& error) {
    isShowingAppOpenAd = false;
    engine::Log::Debug("AppOpenAd present failed, error: ", error.message);
    if (appOpenAd) appOpenAd->Destroy();
    appOpenAd.reset();
    if (!InBootScene() && AdsManager::instance != nullptr) AdsManager::instance->ShowBanner();
    // A failed show draws on the same counter as failed loads and waits before reloading, whereas
    // a normal dismissal reloads at once. With the counter at 2 it becomes 3, and the next load
    // starts after 60 seconds.
    if (numReqAppOpen < GameAdConfig::MAX_REQUEST_APP_OPEN) {
        ++numReqAppOpen;
        StartSequence(LoadAfter(static_cast<double>(GameAdConfig::TIME_RELOAD_APP_OPEN) * numReqAppOpen,
                                &PrimaryAds::RequestAndLoadAppOpenAd, nullptr));
    } else {
        ReportLimit("max_request_app_open");
    }
}

}  // namespace game
