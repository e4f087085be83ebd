// The ad mediator: consent before the SDK starts, the interstitial gap in game time, the
// banner under full-screen ads, and the app-open ad on a return to the app.
#include "game/ads/AdsManager.h"

#include <gtest/gtest.h>

#include "AdsFixture.h"
#include "game/data/DataManager.h"
#include "platform/ads/TestBannerStrip.h"
#include "platform/engine/Log.h"

namespace game {
namespace {

using engine::AdFormat;

class AdsManagerTest : public testing_support::AdsTest {};

TEST_F(AdsManagerTest, EveryPartnerHasConsentBeforeTheNetworkStarts) {
    StartAds();
    const std::vector<std::string>& journal = network->journal();
    const std::vector<std::string> start(journal.begin(), journal.begin() + 8);
    EXPECT_EQ(start, (std::vector<std::string>{"consent PartnerA flag", "consent PartnerB flag", "consent PartnerC flag",
                                               "consent PartnerD metadata", "consent PartnerE status",
                                               "ios-app-pause on", "request-configuration", "initialize test-app"}));
    const auto& consents = network->partnerConsents();
    ASSERT_EQ(consents.size(), 5u);
    for (const auto& consent : consents) EXPECT_TRUE(consent.value) << consent.partner;
    EXPECT_EQ(consents[3].metaDataKey, "gdpr.consent");
    EXPECT_EQ(consents[4].consentVersion, "v1.0.0");
    EXPECT_EQ(network->requestConfiguration().testDeviceIds, (std::vector<std::string>{"SIMULATOR", ""}));
    // After set-up: an interstitial, a video and an app-open ad, in that order; no banner yet.
    const std::vector<std::string> loads(journal.begin() + 8, journal.begin() + 11);
    EXPECT_EQ(loads, (std::vector<std::string>{"load interstitial test/interstitial", "load rewarded test/rewarded",
                                               "load app-open test/app-open"}));
    EXPECT_EQ(network->LoadCount(AdFormat::Banner), 0);
}

TEST_F(AdsManagerTest, InterstitialsKeepTheirGapInGameTime) {
    AdsManager& ads = StartAds();  // the gap runs from the ads' start-up
    Pass(27.0);
    ads.ShowInterstitial();
    EXPECT_EQ(Shows(AdFormat::Interstitial), 0) << "30 s have not passed since start-up";
    Pass(4.0);
    ads.ShowInterstitial();  // a death 31 s after start-up
    EXPECT_EQ(Shows(AdFormat::Interstitial), 1);
    CloseTheAd(kInterstitialSeconds + 0.2);

    // The game clock stands still under the ad itself: its seconds are not play.
    Pass(20.0);
    ads.ShowInterstitial();  // two deaths 20 s apart
    EXPECT_EQ(Shows(AdFormat::Interstitial), 1);
    // Paused time does not count.
    engine.time().SetTimeScale(0.0f);
    Pass(60.0);
    ads.ShowInterstitial();
    EXPECT_EQ(Shows(AdFormat::Interstitial), 1);
    engine.time().SetTimeScale(1.0f);
    Pass(11.0);
    ads.ShowInterstitial();  // 31 s of play after the last one
    EXPECT_EQ(Shows(AdFormat::Interstitial), 2);
}

TEST_F(AdsManagerTest, WithNoGapEveryOfferShowsOneWhenOneIsLoaded) {
    DataManager::SetTimeShowAds(0.0f);
    AdsManager& ads = StartAds();
    for (int offer = 1; offer <= 3; ++offer) {
        ads.ShowInterstitial();
        EXPECT_EQ(Shows(AdFormat::Interstitial), offer);
        CloseTheAd(kInterstitialSeconds + 0.2);
        ads.ShowInterstitial();  // the next one is still loading
        EXPECT_EQ(Shows(AdFormat::Interstitial), offer);
        Pass(kLoadSeconds + 0.2);
    }
}

TEST_F(AdsManagerTest, AnInterstitialHidesTheBannerAndHandsItsCloseBack) {
    AdsManager& ads = StartAds();
    ads.ShowBanner();
    Pass(kLoadSeconds + 0.2);
    ASSERT_NE(network->bannerStrip(), nullptr);
    Pass(30.0);
    int closed = 0;
    ads.ShowInterstitial([&] {
        ++closed;
        ads.ShowBanner();  // as the pause button's offer does
    });
    EXPECT_EQ(network->bannerStrip(), nullptr);
    EXPECT_TRUE(ads.PauseByAds);
    Pass(1.0);
    EXPECT_EQ(closed, 0) << "the callback waits for the close";
    CloseTheAd(kInterstitialSeconds);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(ads.PauseByAds);
    EXPECT_NE(network->bannerStrip(), nullptr);

    // Blocked by the gap: the callback is not called; the caller goes on at once.
    ads.ShowInterstitial([&] { ++closed; });
    Pass(kInterstitialSeconds + 1.0);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(Shows(AdFormat::Interstitial), 1);
}

TEST_F(AdsManagerTest, ReturningToTheAppShowsAnAppOpenAdUnlessThePlayerLeftForAReason) {
    AdsManager& ads = StartAds();
    auto leaveAndReturn = [this] {
        engine.NotifyApplicationPause(true);
        engine.NotifyApplicationPause(false);
        Pass(0.2);
        const bool shown = network->overlay() != nullptr &&
                           network->overlay()->kind() == engine::TestAdOverlay::Kind::AppOpen;
        if (shown) CloseTheAd();
        Pass(kLoadSeconds + 0.2);  // the next app-open ad loads
        return shown;
    };
    EXPECT_TRUE(leaveAndReturn()) << "a plain switch to another app";
    EXPECT_EQ(analytics->Names().back(), "app_open_paused");

    Context::isRate = true;  // the rate button went to the store
    EXPECT_FALSE(leaveAndReturn());
    EXPECT_FALSE(Context::isRate);
    EXPECT_TRUE(leaveAndReturn());

    ads.ShowBanner();
    Pass(kLoadSeconds + 0.2);
    network->bannerStrip()->Tap();  // the banner's page
    EXPECT_EQ(ads.numberBannerClicked, 1);
    EXPECT_TRUE(ads.PauseByAds);
    network->overlay()->PressButton();
    EXPECT_FALSE(leaveAndReturn());
    Pass(3.0);
    EXPECT_FALSE(ads.PauseByAds) << "three seconds after the page closed";

    ads.PauseByAds = true;  // the app was left while a full-screen ad showed
    EXPECT_FALSE(leaveAndReturn());
    ads.PauseByAds = false;
    engine.scenes().LoadScene("FirstLoadScene");
    EXPECT_FALSE(leaveAndReturn()) << "the boot scene has its own rule";
}

}  // namespace
}  // namespace game
