// The app context's start-up and its rewarded-video routing: the order of the start-up
// steps, the background dependency check that starts the remote settings, exactly one
// callback per video with the right notice, and the daily claim on the trusted clock.
#include <gtest/gtest.h>

#include "game/ads/AdsFixture.h"
#include "game/data/Context.h"
#include "game/data/DataManager.h"
#include "game/data/GameData.h"
#include "platform/clock/TrustedTime.h"
#include "platform/engine/Log.h"
#include "platform/remoteconfig/RemoteConfig.h"

namespace game {
namespace {

using engine::AdFormat;
using namespace std::chrono;

// The test network, watched: what the saved data looked like when the ads were set up.
class ObservingNetwork final : public engine::AdNetwork {
public:
    // The wrapper shares the inner network with the test, which can still read what was recorded
    // through its own pointer. Every call is passed on unchanged, so the ads behave as they do
    // without the wrapper.
    explicit ObservingNetwork(std::shared_ptr<engine::TestAdNetwork> inner) : inner_(std::move(inner)) {}

    void SetPartnerConsent(const engine::PartnerConsent& consent) override { inner_->SetPartnerConsent(consent); }
    void SetiOSAppPauseOnBackground(bool pause) override { inner_->SetiOSAppPauseOnBackground(pause); }
    void SetRequestConfiguration(const engine::RequestConfiguration& configuration) override {
        inner_->SetRequestConfiguration(configuration);
    }
    // The saved values are read before the call is forwarded, so they show the state at the moment
    // the ads are set up.
    void Initialize(const std::string& appId, std::function<void()> onComplete) override {
        numberPlayAtSetup = DataManager::NumberPlay();
        coinAtSetup = GameData::coin;
        inner_->Initialize(appId, std::move(onComplete));
    }
    void Load(AdFormat format, const std::string& unit, const engine::AdRequest& request,
              LoadCallback onLoaded) override {
        inner_->Load(format, unit, request, std::move(onLoaded));
    }
    std::shared_ptr<engine::BannerView> CreateBanner(const std::string& unit, engine::BannerSize size,
                                                     engine::BannerPosition position) override {
        return inner_->CreateBanner(unit, size, position);
    }
    void DispatchEvents() override { inner_->DispatchEvents(); }

    // Both start at -1, a value the test never expects, so an Initialize that was never called
    // fails the checks as well.
    int numberPlayAtSetup = -1;
    int coinAtSetup = -1;

private:
    std::shared_ptr<engine::TestAdNetwork> inner_;
};

class ContextServicesTest : public testing_support::AdsTest {
protected:
    // Start-up with the remote settings coming from nowhere, finished in the background.
    void Init() {
        // The order matters: the check finishes in the background, its answer arrives only with
        // the next frame, and that answer is what starts the remote fetch to wait for. The last
        // wait covers the ad network's set-up and one load, with 0.3 s to spare, so a video can be
        // ready when Init returns.
        Context::Init(engine);
        engine::Analytics::Of(engine).WaitForBackgroundWork();
        engine.RunFrame();  // the dependency check answers
        engine::RemoteConfig::Of(engine).WaitForBackgroundWork();
        Pass(kInitializeSeconds + kLoadSeconds + 0.3);
    }
};

TEST_F(ContextServicesTest, StartUpRunsItsStepsInOrderAndOnce) {
    auto observing = std::make_shared<ObservingNetwork>(network);
    // The wrapper has to be in place before Context::Init, because that call sets up the ads.
    engine::Ads::Of(engine).SetNetwork(observing);
    store.SetInt("NumberPlay", 4);
    store.SetInt("Coin", 70);
    store.SetString("LastTimeClaimed", "15/03/2024");

    Context::Init(engine);
    // The ads came first: before the launch was counted and before the run was loaded.
    EXPECT_EQ(observing->numberPlayAtSetup, 4);
    EXPECT_EQ(observing->coinAtSetup, 0);
    EXPECT_EQ(network->partnerConsents().size(), 5u);
    EXPECT_EQ(DataManager::NumberPlay(), 5);
    EXPECT_EQ(engine.time().targetFrameRate(), 300);
    EXPECT_EQ(GameData::coin, 70);
    EXPECT_FALSE(Context::servicesInitialized) << "the dependency check answers at a later frame";
    EXPECT_TRUE(Context::isInit);
    ASSERT_NE(AdsManager::instance, nullptr);

    engine::Analytics::Of(engine).WaitForBackgroundWork();
    engine.RunFrame();
    EXPECT_TRUE(Context::servicesInitialized);
    EXPECT_EQ(Context::dependencyStatus, 0);

    // A second call must change nothing: a repeat of the steps would give a launch count of 6 and
    // ten consents.
    Context::Init(engine);
    EXPECT_EQ(DataManager::NumberPlay(), 5) << "once per process";
    EXPECT_EQ(network->partnerConsents().size(), 5u);
}

TEST_F(ContextServicesTest, WithoutAnalyticsThereIsNoRemoteFetch) {
    // The status stays bad even after the repair, so the single attempt counted below cannot
    // rescue the services.
    analytics->statusBeforeFix = engine::DependencyStatus::UnavailableInvalid;
    analytics->statusAfterFix = engine::DependencyStatus::UnavailableInvalid;
    DataManager::SetTimeLocalNoti("3:6");
    engine::ScopedLogCapture log;
    Init();
    EXPECT_FALSE(Context::servicesInitialized);
    EXPECT_EQ(Context::dependencyStatus, static_cast<int>(engine::DependencyStatus::UnavailableInvalid));
    EXPECT_TRUE(log.Contains("UnavailableInvalid")) << log.Text();
    EXPECT_EQ(analytics->fixes, 1);
    EXPECT_EQ(engine::RemoteConfig::Of(engine).info().lastFetchStatus, engine::LastFetchStatus::NoFetchYet);
    EXPECT_EQ(DataManager::TimeLocalNoti(), "3:6") << "the saved settings stay";
}

TEST_F(ContextServicesTest, AVideoEndsInExactlyOneCallbackWithItsNotice) {
    struct Case {
        const char* name;
        bool failToShow;
        double watchSeconds;  // before the button is pressed
        int success;
        int failure;
        const char* noticeTitle;  // empty: none
        const char* noticeMessage;
    };
    // The first row watches 0.3 s beyond the full length and earns the reward; the second closes
    // the video after one second and does not. The watch time of the failed row is unused, since
    // there is no ad to close.
    const Case cases[] = {
        {"watched", false, kRewardedSeconds + 0.3, 1, 0, "", ""},
        {"skipped", false, 1.0, 0, 1, "Notice", "Watch the video to the end to get the reward"},
        {"failed", true, 0.0, 0, 1, "Error", "The video did not play. Try again!"},
    };
    Init();
    for (const Case& c : cases) {
        // The three cases share one start-up, so notices and events left by the case before are
        // dropped first.
        notices.clear();
        analytics->Clear();
        network->settings().showFailureRate = c.failToShow ? 1.0f : 0.0f;
        // After the first case this relies on the long wait at the end of the previous round, in
        // which the next video loads.
        ASSERT_TRUE(AdsManager::instance->CheckVideoRewardReady()) << c.name;
        int success = 0;
        int failure = 0;
        Context::ShowVideoAds("revive", [&] { ++success; }, [&] { ++failure; });
        // Checked before the video is closed: the event marks the request and does not depend on
        // how the video ends.
        EXPECT_EQ(analytics->Names(), std::vector<std::string>{"video_revive"}) << c.name;
        if (!c.failToShow) CloseTheAd(c.watchSeconds);
        Pass(1.0);
        EXPECT_EQ(success, c.success) << c.name;
        EXPECT_EQ(failure, c.failure) << c.name;
        if (*c.noticeTitle == '\0') {
            EXPECT_TRUE(notices.empty()) << c.name;
        } else {
            ASSERT_EQ(notices.size(), 1u) << c.name;
            EXPECT_EQ(notices[0].title, c.noticeTitle);
            EXPECT_EQ(notices[0].message, c.noticeMessage);
            EXPECT_EQ(notices[0].stringYes, "OK");
        }
        Pass(30.0);  // nothing more comes, and the next video loads
        // The sum is taken after the long wait, so a late second callback of either kind would
        // show up here.
        EXPECT_EQ(success + failure, 1) << c.name;
        EXPECT_FALSE(AdsManager::instance->PauseByAds) << c.name;
    }
}

TEST_F(ContextServicesTest, WithNoVideoReadyOnlyANoticeShows) {
    // Set before Init, so that no load made during start-up can be filled.
    network->settings().fillRate = 0.0f;
    Init();
    int calls = 0;
    // Both callbacks raise the same counter, so zero means that neither the success nor the
    // failure one ran.
    Context::ShowVideoAds("shop_item_MUSHROOM", [&] { ++calls; }, [&] { ++calls; });
    Pass(2.0);
    EXPECT_EQ(calls, 0);
    for (const std::string& name : analytics->Names()) EXPECT_FALSE(name.starts_with("video_")) << name;
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].title, "Notice");
    EXPECT_EQ(notices[0].message, "No video is ready right now. Wait a moment and try again!");
    EXPECT_EQ(notices[0].stringYes, "") << "the popup's own button text";

    Context::showNotice = nullptr;
    engine::ScopedLogCapture log;
    Context::ShowVideoAds("revive", nullptr, nullptr);
    EXPECT_TRUE(log.Contains("No video is ready right now")) << "without a popup the notice is logged";
}

TEST_F(ContextServicesTest, ADailyClaimLateAtNightLeavesTomorrowsRewardOpen) {
    // The clock is set before Init so that start-up already judges the daily reward by this time,
    // one minute before midnight.
    auto clock = std::make_shared<engine::ManualTrustedClock>(local_days{year{2024} / 3 / 15} + 23h + 59min);
    engine::TrustedTime::Of(engine).SetClock(clock);
    Init();
    ASSERT_TRUE(Context::hasDailyReward);
    Context::ClaimDailyReward();
    EXPECT_EQ(DataManager::GetString(PreferenceKeys::LastTimeClaimed), "15/03/2024");
    // The stored index already points to the next gift, while indexDailyGift stays at 0 for the
    // rest of the day.
    EXPECT_EQ(DataManager::GetInt(PreferenceKeys::IndexDailyGift), 1);
    Context::GetLastTimeClaimed();
    EXPECT_FALSE(Context::hasDailyReward);
    EXPECT_EQ(Context::indexDailyGift, 0) << "today's gift is the one claimed";

    // Two minutes are enough to open the next reward: the calendar date decides, not 24 hours
    // since the claim.
    clock->Advance(2min);  // 00:01 the next day
    Context::GetLastTimeClaimed();
    EXPECT_TRUE(Context::hasDailyReward);
    EXPECT_EQ(Context::indexDailyGift, 1);
    // Day and month are padded to two digits and the year to four, so stored dates keep one width.
    EXPECT_EQ(Context::FormatClaimDate(year{999} / 1 / 5), "05/01/0999");
}

TEST_F(ContextServicesTest, TheRateListKeepsEachValueOnce) {
    struct Case {
        const char* text;
        std::vector<int> expected;
    };
    // "5:5:10" drops the repeated 5. "x:4:3" skips the part that is not a number and comes out in
    // ascending order as 3, 4.
    const Case cases[] = {
        {"5:5:10", {5, 10}}, {"3:6:9:12:15:18", {3, 6, 9, 12, 15, 18}}, {"x:4:3", {3, 4}}, {"", {3}}};
    for (const Case& c : cases) {
        // Each call replaces the list: the third case expects only 3 and 4, with nothing left of
        // the six values before it.
        Context::SetIndexRate(c.text);
        EXPECT_EQ(Context::indexRate, c.expected) << c.text;
    }
}

}  // namespace
}  // namespace game
