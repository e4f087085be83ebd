// The adapter over the primary ad network's SDK: it starts the SDK, keeps one ad of each
// format loaded, reloads a format after each use, retries failed loads with a growing delay
// up to a fixed number of attempts, shows the app-open ad over the boot scene from the
// third launch on (by default), and tells the ad mediator when full-screen ads end. One per
// process, on the mediator's persistent object (AdsManager::Create builds both); the rest of
// the game goes through AdsManager.
//
// Every SDK result reaches it on the main thread (the Ads service hands them out at the
// start of a frame). Waits run on real time, so they go on while the game is paused.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/data/GameTypes.h"
#include "platform/ads/AdNetwork.h"
#include "platform/engine/Component.h"

namespace game {

class PrimaryAds final : public engine::Component {
public:
    static PrimaryAds* instance;

    std::shared_ptr<engine::FullScreenAd> appOpenAd;
    std::shared_ptr<engine::BannerView> bannerView;
    // Whether the banner was last asked to show rather than to hide (it may still be loading).
    bool bannerWanted() const { return !bannerHidden_; }
    std::shared_ptr<engine::FullScreenAd> interstitialAd;
    std::shared_ptr<engine::FullScreenAd> rewardedAd;
    bool isShowingAppOpenAd = false;
    // Consecutive reload attempts per format.
    int numReqBanner = 0;
    int numReqInter = 0;
    int numReqVideo = 0;
    int numReqAppOpen = 0;
    std::function<void()> callbackInterAdClosed;
    std::function<void(ShowResult)> callbackRewardedAdClosed;
    bool hasReceivedRewardedAd = false;
    // An app-open ad has loaded once in this process.
    bool isFirstTimeOpen = false;

    // Starts the SDK and, once it is up, loads an interstitial, a video and an app-open ad.
    void Setup();
    engine::AdRequest CreateAdRequest() const { return {}; }

    void ShowBannerAd();
    void HideBannerAd();
    void DestroyBannerAd();
    void RequestBannerAd();

    void RequestAndLoadInterstitialAd();
    void RequestAndLoadRewardedAd();
    void RequestAndLoadAppOpenAd();
    bool IsInterstitialAdLoaded() const;
    bool IsRewardedAdLoaded() const;

    // Shows the interstitial if it can show; `callback` runs once when it goes away.
    void ShowInterstitialAd(std::function<void()> callback);
    // Shows the video if it can show; `callback` gets its result once. Without a video that
    // can show, nothing happens and the callback is never called.
    void ShowRewardedAd(std::function<void(ShowResult)> callback);
    void DestroyInterstitialAd();
    void ShowAppOpenAd();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::AdNetwork* network() const;
    bool InBootScene() const;
    void SetPauseByAds(bool value) const;

    // Wraps a handler so that it does nothing once this adapter is gone.
    template <typename Handler>
    auto Guarded(Handler handler);

    // The retry rule after a failed load: true when another attempt was scheduled.
    bool RetryLater(int& attempts, int maxAttempts, float stepSeconds, void (PrimaryAds::*load)(),
                    const char* reloadLine);
    engine::Sequence LoadAfter(double seconds, void (PrimaryAds::*load)(), const char* reloadLine);
    engine::Sequence AtEndOfFrame(std::function<void()> step);
    engine::Sequence ContentClosedAfter(double seconds);

    void OnInterstitialLoaded(std::shared_ptr<engine::FullScreenAd> ad, const std::optional<engine::AdError>& error);
    void OnInterstitialFailed();
    void OnInterstitialGone();
    void OnRewardedLoaded(std::shared_ptr<engine::FullScreenAd> ad, const std::optional<engine::AdError>& error);
    void OnRewardedFailed();
    void OnRewardedClosed();
    void OnRewardedFailedToShow();
    void OnAppOpenLoaded(std::shared_ptr<engine::FullScreenAd> ad, const std::optional<engine::AdError>& error);
    void OnAppOpenGone();
    void OnAppOpenFailedToShow(const engine::AdError& error);

    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    // The game asked for the banner to be hidden: a banner made anew (a reload after a
    // failure) starts hidden too, instead of popping up over a level.
    bool bannerHidden_ = false;
};

}  // namespace game
