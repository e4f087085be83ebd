/*
 * Decides when an ad may be shown and forwards the request to PrimaryAds::instance; while there is
 * no such instance, requests do nothing and readiness questions answer false. Interstitials pass
 * through CheckInterstitial, then ShowPrimaryInterstitial, and come back through
 * OnInterstitialCompleted, sharing lastTimeAds and callbackShowInterstitial on the way. Create has
 * to run before the rest, and GameAdConfig has to be filled before LoadAd, which reads its partner
 * list.
 */
#include "game/ads/AdsManager.h"

#include <utility>

#include "game/ads/GameAdConfig.h"
#include "game/ads/PrimaryAds.h"
#include "game/data/Context.h"
#include "game/data/DataManager.h"
#include "platform/ads/Ads.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace game {
namespace {

constexpr const char* kBootScene = "FirstLoadScene";
// The fixed consent values the partners are given; which partner takes which shape is the
// ads set-up's (GameAdConfig::mediationPartners).
constexpr const char* kConsentMetaDataKey = "gdpr.consent";
constexpr const char* kConsentVersion = "v1.0.0";

// Consent is granted whatever the partner; only the extra field differs. A MetaData partner also
// gets the key, a Status partner the version, and a Flag partner nothing beyond the true value.
engine::PartnerConsent ConsentFor(const MediationPartner& partner) {
    engine::PartnerConsent consent;
    consent.partner = partner.name;
    consent.kind = partner.consent;
    consent.value = true;
    if (partner.consent == engine::PartnerConsent::Kind::MetaData) consent.metaDataKey = kConsentMetaDataKey;
    if (partner.consent == engine::PartnerConsent::Kind::Status) consent.consentVersion = kConsentVersion;
    return consent;
}

}  // namespace

AdsManager* AdsManager::instance = nullptr;

AdsManager& AdsManager::Create(engine::Engine& engine) {
    if (instance != nullptr) return *instance;
    engine::GameObject& object = engine.CreateObject("AdsManager");
    // Kept switched off until both components are attached and the object is marked persistent, so
    // neither becomes active while the other is still missing.
    object.SetActive(false);
    object.AddComponent<PrimaryAds>();
    auto& manager = object.AddComponent<AdsManager>();
    engine.scenes().DontDestroyOnLoad(object);
    object.SetActive(true);
    return manager;
}

void AdsManager::Awake() {
    if (instance != nullptr && instance != this) {
        engine::Log::Debug("AdsManager: one exists already, this one is removed");
        // Destroys the whole object, with any PrimaryAds on it, and returns before the static
        // pointer is touched.
        gameObject().Destroy();
        return;
    }
    instance = this;
}

void AdsManager::OnDestroy() {
    // Only the registered manager clears the pointer; a duplicate being destroyed must not
    // unregister the live one.
    if (instance == this) instance = nullptr;
}

float AdsManager::Now() const { return static_cast<float>(engine().time().time()); }

void AdsManager::LoadAd() {
    // The player is not asked: consent is given for them, before the SDK starts.
    if (engine::AdNetwork* network = engine::Ads::Of(engine()).network()) {
        for (const MediationPartner& partner : GameAdConfig::mediationPartners) {
            network->SetPartnerConsent(ConsentFor(partner));
        }
    }
    if (PrimaryAds::instance != nullptr) PrimaryAds::instance->Setup();
    // The gap counts from here too, so the first interstitial has to wait as long as later ones.
    lastTimeAds = Now();
}

void AdsManager::ShowBanner() {
    engine::Log::Debug("Show Banner");
    if (PrimaryAds::instance != nullptr) PrimaryAds::instance->ShowBannerAd();
}

bool AdsManager::BannerWanted() const {
    return PrimaryAds::instance != nullptr && PrimaryAds::instance->bannerWanted();
}

void AdsManager::HideBanner() {
    if (PrimaryAds::instance != nullptr) PrimaryAds::instance->HideBannerAd();
}

bool AdsManager::CheckInterstitial() {
    const float gap = DataManager::TimeShowAds();
    // An exact match is still too early: with a gap of 30 and the last ad at 100, a request at 130
    // is refused and one at 131 passes.
    if (gap >= Now() - lastTimeAds) {
        engine::Log::Debug("Not enough time");
        return false;
    }
    return PrimaryAds::instance != nullptr && PrimaryAds::instance->IsInterstitialAdLoaded();
}

void AdsManager::ShowInterstitial(std::function<void()> callback) {
    if (!CheckInterstitial()) return;
    // Stored only after the check, so a refused request leaves an earlier pending callback alone.
    // An empty callback replaces whatever was stored.
    callbackShowInterstitial = std::move(callback);
    ShowPrimaryInterstitial();
}

void AdsManager::ShowPrimaryInterstitial() {
    PrimaryAds* primary = PrimaryAds::instance;
    // Checked again because callers may come here directly, without CheckInterstitial.
    if (primary == nullptr || !primary->IsInterstitialAdLoaded()) return;
    HideBanner();
    primary->ShowInterstitialAd([this] { OnInterstitialCompleted(); });
    // Restarted when the ad is requested, not when it closes, and for unpaced callers as well.
    lastTimeAds = Now();
}

void AdsManager::OnInterstitialCompleted() {
    // The member is emptied before the call, so the callback can request another interstitial
    // without its new callback being wiped, and a second completion runs nothing.
    if (const auto completed = std::exchange(callbackShowInterstitial, {})) completed();
}

bool AdsManager::CheckVideoRewardReady() {
    return PrimaryAds::instance != nullptr && PrimaryAds::instance->IsRewardedAdLoaded();
}

void AdsManager::ShowVideoReward(std::function<void(ShowResult)> callback) {
    engine::Log::Debug("Show Video Reward");
    ShowPrimaryRewarded(std::move(callback));
}

// Leaves lastTimeAds alone: watching a video does not postpone the next interstitial.
void AdsManager::ShowPrimaryRewarded(std::function<void(ShowResult)> callback) {
    PrimaryAds* primary = PrimaryAds::instance;
    if (primary == nullptr || !primary->IsRewardedAdLoaded()) return;
    engine::Log::Debug("Show rewarded video");
    HideBanner();
    primary->ShowRewardedAd(std::move(callback));
}

void AdsManager::OnApplicationPause(bool paused) {
    if (paused) return;
    // Tested first so that the flag is used up by this one return, even when PauseByAds is set
    // too; the next return follows the usual rules.
    if (Context::isRate) {
        // Back from the store, the review flow or an ad's page: no ad for that.
        Context::isRate = false;
        return;
    }
    if (PauseByAds) return;  // the app was left while a full-screen ad was showing
    if (engine().scenes().activeScene().name() == kBootScene) return;  // the boot scene has its own rule
    engine::Log::Debug("Show Ad Open");
    if (PrimaryAds::instance != nullptr) PrimaryAds::instance->ShowAppOpenAd();
}

}  // namespace game
