// The one way the game shows ads: the banner, interstitials and rewarded videos. It paces
// interstitials (a minimum gap of game-clock time, the saved "TimeShowAds"), hides the
// banner under full-screen ads, hands the close of an interstitial back to its caller,
// passes rewarded-video results on, and shows an app-open ad when the player comes back to
// the app. One per process, on a persistent object with the adapter PrimaryAds, built by
// Create at start-up.
//
// To offer an interstitial, call ShowInterstitial without a callback: it shows only when
// the gap has passed and one is loaded, and a caller that changes scene need not wait.
#pragma once

#include <functional>

#include "game/data/GameTypes.h"
#include "platform/engine/Component.h"

namespace engine {
class Engine;
}

namespace game {

class AdsManager final : public engine::Component {
public:
    // The live instance, or none before start-up and after it is destroyed.
    static AdsManager* instance;

    // Builds the persistent object with the mediator and the adapter, unless it exists.
    static AdsManager& Create(engine::Engine& engine);

    // A full-screen ad of the adapter is on screen (or the banner's page is open).
    bool PauseByAds = false;
    // Game-clock seconds of the last interstitial shown, or of the ad start-up.
    float lastTimeAds = 0.0f;
    // Runs when the current interstitial closes.
    std::function<void()> callbackShowInterstitial;
    // Banner taps, counted by the adapter.
    int numberBannerClicked = 0;

    // Once, from start-up: consent for the mediation partners, the SDK, the pacing clock.
    void LoadAd();
    void ShowBanner();
    void HideBanner();
    // Whether the banner was last asked to show (on screen, or to come once loaded).
    bool BannerWanted() const;
    // The pacing rule: the gap has passed and an interstitial can show now.
    bool CheckInterstitial();
    // Shows an interstitial when the pacing rule allows; `callback` then runs when it
    // closes. Otherwise nothing happens and the callback is not called.
    void ShowInterstitial(std::function<void()> callback = {});
    // Shows the loaded interstitial, without the pacing rule; callers that pace themselves
    // clear callbackShowInterstitial first.
    void ShowPrimaryInterstitial();
    void OnInterstitialCompleted();
    bool CheckVideoRewardReady();
    // Shows the loaded video; `callback` gets its result once. Callers check readiness
    // first (Context::ShowVideoAds does): without a video nothing happens.
    void ShowVideoReward(std::function<void(ShowResult)> callback);
    void ShowPrimaryRewarded(std::function<void(ShowResult)> callback);

    // The game clock now: scaled seconds since the app started.
    float Now() const;

protected:
    void Awake() override;
    void OnDestroy() override;
    // Coming back to the app may show an app-open ad.
    void OnApplicationPause(bool paused) override;
};

}  // namespace game
