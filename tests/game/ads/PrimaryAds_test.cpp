// The ad adapter: reloads after failures with a growing delay and a limit, results of
// videos reported once, the app-open ad over the boot scene from the chosen launch on, and
// a network that fails at everything never holding up or breaking the game.
#include "game/ads/PrimaryAds.h"

#include <gtest/gtest.h>

#include "AdsFixture.h"
#include "game/data/DataManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace game {
namespace {

using engine::AdFormat;

class PrimaryAdsTest : public testing_support::AdsTest {};

TEST_F(PrimaryAdsTest, FailedLoadsAreRetriedTenTimesWithAGrowingDelayThenGivenUp) {
    // Set before LoadAd, so that even the first load of each format fails.
    network->settings().fillRate = 0.0f;
    engine::ScopedLogCapture log;
    AdsManager::Create(engine).LoadAd();
    const PrimaryAds& primary = *PrimaryAds::instance;
    // When each interstitial load started and when each failure was counted, frame by frame.
    std::vector<double> loads;
    std::vector<double> failures;
    // 15000 frames of 0.1 s are 1500 s. The ten waits add up to 20 * (1 + 2 + ... + 10) = 1100 s,
    // plus the loads themselves. An eleventh wait of 220 s would still end inside the run, so a
    // load too many would be seen.
    for (int frame = 0; frame < 15000; ++frame) {
        engine.RunFrame();
        const double now = engine.time().realtimeSinceStartup();
        if (network->LoadCount(AdFormat::Interstitial) > static_cast<int>(loads.size())) loads.push_back(now);
        // The counter stops at ten although eleven loads fail: the last failure starts no new wait
        // and is reported as the limit instead.
        if (primary.numReqInter > static_cast<int>(failures.size())) failures.push_back(now);
    }
    ASSERT_EQ(loads.size(), 11u) << "the first load and ten more; no further load in this process";
    ASSERT_EQ(failures.size(), 10u);
    // loads[0] is the first load, so the failure at attempt - 1 leads to the load at attempt: 20 s
    // from failures[0] to loads[1], 200 s from failures[9] to loads[10]. The tolerance leaves room
    // for a frame of 0.1 s.
    for (std::size_t attempt = 1; attempt <= 10; ++attempt) {
        EXPECT_NEAR(loads[attempt] - failures[attempt - 1], 20.0 * static_cast<double>(attempt), 0.15)
            << "the wait after failure " << attempt;
    }
    EXPECT_TRUE(log.Contains("max_request_inter")) << "the eleventh failure";
    const std::vector<std::string> names = analytics->Names();
    EXPECT_EQ(std::count(names.begin(), names.end(), "max_request_inter"), 1);
    EXPECT_EQ(std::count(names.begin(), names.end(), "max_request_video"), 1);
    EXPECT_EQ(std::count(names.begin(), names.end(), "limit app open"), 1);
}

TEST_F(PrimaryAdsTest, ANetworkThatFailsAtEverythingNeverHoldsUpTheGame) {
    network->settings().fillRate = 0.0f;
    AdsManager& ads = StartAds();
    // Longer than the 30 s interstitial gap, so that the missing ad and not the gap is what stops
    // the interstitial.
    Pass(40.0);
    int interstitialClosed = 0;
    ads.ShowInterstitial([&] { ++interstitialClosed; });
    ads.ShowBanner();
    int videos = 0;
    // Success and failure raise the same counter, so the zero below rules out both. A video that
    // was never ready ends in a notice, with neither callback run.
    Context::ShowVideoAds("revive", [&] { ++videos; }, [&] { ++videos; });
    engine.NotifyApplicationPause(true);
    engine.NotifyApplicationPause(false);
    Pass(5.0);
    EXPECT_EQ(interstitialClosed, 0);
    EXPECT_EQ(videos, 0);
    EXPECT_EQ(network->overlay(), nullptr);
    EXPECT_EQ(network->bannerStrip(), nullptr);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].message, "No video is ready right now. Wait a moment and try again!");
    EXPECT_FALSE(ads.PauseByAds);
}

TEST_F(PrimaryAdsTest, AdsThatFailToPresentStillHandEveryCallbackBackOnce) {
    // No gap, or the interstitial offered right after start-up would be held back and its callback
    // not run.
    DataManager::SetTimeShowAds(0.0f);
    AdsManager& ads = StartAds();
    // Changed only after StartAds, so the ads are loaded and fail at the show. Here, unlike with
    // an ad that never loaded, the callers do get an answer: the interstitial its close, the video
    // its failure.
    network->settings().showFailureRate = 1.0f;
    int interstitialClosed = 0;
    ads.ShowInterstitial([&] { ++interstitialClosed; });
    int success = 0;
    int failure = 0;
    Context::ShowVideoAds("revive", [&] { ++success; }, [&] { ++failure; });
    Pass(1.0);
    EXPECT_EQ(interstitialClosed, 1);
    EXPECT_EQ(success, 0);
    EXPECT_EQ(failure, 1);
    EXPECT_FALSE(ads.PauseByAds);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].title, "Error");
    // The formats reload and the next show can succeed.
    network->settings().showFailureRate = 0.0f;
    // With the second passed above, this leaves 2 s for a reload that takes 1 s.
    Pass(kLoadSeconds);
    EXPECT_TRUE(ads.CheckInterstitial());
    EXPECT_TRUE(ads.CheckVideoRewardReady());
}

TEST_F(PrimaryAdsTest, TheGameRunsWithoutAnyAdNetworkInstalled) {
    engine::Ads::Of(engine).SetNetwork(nullptr);
    engine::ScopedLogCapture log;
    AdsManager& ads = StartAds();
    EXPECT_TRUE(log.Contains("no ad network"));
    Pass(40.0);
    ads.ShowBanner();
    ads.HideBanner();
    // FAIL turns a close callback into a test failure. The calls around it have no result to
    // compare: the test passes by getting through them.
    ads.ShowInterstitial([] { FAIL() << "no interstitial exists"; });
    EXPECT_FALSE(ads.CheckVideoRewardReady());
    engine.NotifyApplicationPause(true);
    engine.NotifyApplicationPause(false);
    Pass(1.0);
}

TEST_F(PrimaryAdsTest, TheStartUpAdShowsOverTheBootSceneFromTheChosenLaunchOn) {
    struct Case {
        int numberPlay;
        int threshold;
        bool shown;
    };
    // The ad shows when the launch number has reached the threshold: 2 against 3 is too early, 3
    // against 3 is enough, and a threshold of 0 lets the first launch show it.
    const Case cases[] = {{1, 3, false}, {2, 3, false}, {3, 3, true}, {7, 3, true}, {1, 0, true}, {5, 6, false}};
    for (const Case& c : cases) {
        DataManager::SetNumberPlay(c.numberPlay);
        DataManager::SetNumberShowAppOpen(c.threshold);
        // The boot scene must be active before StartAds, since the ad comes up by itself during
        // the 1.8 s that StartAds runs.
        engine.scenes().LoadScene("FirstLoadScene");
        analytics->Clear();
        StartAds();
        const bool shown = network->overlay() != nullptr;
        EXPECT_EQ(shown, c.shown) << "launch " << c.numberPlay << ", threshold " << c.threshold;
        if (shown) {
            EXPECT_EQ(analytics->Names(), std::vector<std::string>{"app_open_start_game"});
            CloseTheAd();
            EXPECT_EQ(network->bannerStrip(), nullptr) << "no banner over the boot scene";
        }
        // The next launch: a new process, new ads.
        AdsManager::instance->gameObject().Destroy();
        Pass(0.1);
    }
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST_F(PrimaryAdsTest, TheAppCanEndWhileAnAdIsOnScreen) {
    // Both ways to end: the mediator destroyed first while the engine still runs, and the engine
    // torn down with the mediator and both ads alive.
    for (const bool mediatorFirst : {true, false}) {
        auto ended = std::make_unique<engine::Engine>(std::make_unique<engine::VirtualClock>(kFrameSeconds));
        auto otherNetwork = std::make_shared<engine::TestAdNetwork>(*ended, QuickNetwork());
        engine::Ads::Of(*ended).SetNetwork(otherNetwork);
        AdsManager& ads = AdsManager::Create(*ended);
        ads.LoadAd();
        // 20 frames are 2 s, enough for the 0.5 s of set-up and the 1 s of loading.
        ended->RunFrames(20);
        ads.ShowBanner();
        ended->RunFrames(20);
        ASSERT_NE(otherNetwork->bannerStrip(), nullptr);
        Context::ShowVideoAds("revive", [] {}, [] {});
        ended->RunFrames(2);
        ASSERT_NE(otherNetwork->overlay(), nullptr);
        if (mediatorFirst) {
            ads.gameObject().Destroy();
            ended->RunFrame();
            EXPECT_EQ(otherNetwork->overlay(), nullptr) << "the adapter takes its ads with it";
        }
        // The test keeps its own share of the network, so the network outlives the engine here.
        // Both static instance pointers must be null afterwards, or they would point at destroyed
        // objects in the next pass.
        ended.reset();
        EXPECT_EQ(AdsManager::instance, nullptr);
        EXPECT_EQ(PrimaryAds::instance, nullptr);
    }
}

}  // namespace
}  // namespace game
