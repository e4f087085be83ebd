// The desktop test ad network: loads take real time (also while the game is paused) and
// fill as often as the seeded fill rate says; full-screen ads are panels over everything
// with a countdown and one button; every event arrives at a later frame.
#include "platform/ads/TestAdNetwork.h"

#include <gtest/gtest.h>

#include "platform/ads/Ads.h"
#include "platform/ads/TestAdOverlay.h"
#include "platform/ads/TestBannerStrip.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/ui/UiSystem.h"

namespace engine {
namespace {

// Plays the part of a game that uses test ads: a case asks the network for an ad, passes frames
// until the answer comes, hangs handlers on it, shows it and presses the button of the panel. The
// fixture keeps one engine, one set of timings and one network installed in that engine's Ads, and
// load answers and events come through only when frames are run. Callbacks write into local lists,
// so their order can be compared. Full-screen ads and the page behind a banner tap are both
// reached through overlay(), which is null while no panel is up.
class TestAdNetworkTest : public ::testing::Test {
protected:
    // Frames of 0.1 s of real time.
    void Pass(double seconds) { engine.RunFrames(static_cast<int>(seconds * 10.0 + 0.5)); }

    // The callback writes to a local by reference, so the answer has to arrive before this
    // returns. Waiting 0.2 s longer than the load takes care of that: 2.0 + 0.2 s is 22 frames.
    // The result is null if the load did not fill.
    std::shared_ptr<FullScreenAd> LoadOne(AdFormat format) {
        std::shared_ptr<FullScreenAd> loaded;
        network->Load(format, "unit", {}, [&](std::shared_ptr<FullScreenAd> ad, std::optional<AdError>) {
            loaded = std::move(ad);
        });
        Pass(settings.loadSeconds + 0.2);
        return loaded;
    }

    // Members are initialised in the order they stand, and the network below is made from both the
    // engine and the settings, so it must stay last.
    Engine engine{std::make_unique<VirtualClock>(0.1)};
    TestAdNetworkSettings settings = [] {
        TestAdNetworkSettings values;
        values.loadSeconds = 2.0;
        // A full fill rate keeps the other tests from depending on the seed.
        values.fillRate = 1.0f;
        values.interstitialSeconds = 3.0;
        values.rewardedSeconds = 5.0;
        return values;
    }();
    std::shared_ptr<TestAdNetwork> network = [this] {
        auto made = std::make_shared<TestAdNetwork>(engine, settings);
        Ads::Of(engine).SetNetwork(made);
        return made;
    }();
};

TEST_F(TestAdNetworkTest, LoadsTakeRealTimeEvenWhilePausedAndFillBySeed) {
    // Scaled time stands still from here on, so only real time can bring the answer.
    engine.time().SetTimeScale(0.0f);
    int answers = 0;
    network->Load(AdFormat::Interstitial, "unit", {}, [&](auto, auto) { ++answers; });
    Pass(1.9);
    EXPECT_EQ(answers, 0);
    Pass(0.2);
    EXPECT_EQ(answers, 1);

    // Each call builds a new network, so the random sequence starts again from its seed. The zero
    // load time lets all 200 answers arrive in the single frame below, before the local list they
    // write to is gone.
    auto fills = [this](std::uint64_t seed) {
        network->settings().fillRate = 0.5f;
        network->settings().loadSeconds = 0.0;
        std::vector<bool> filled;
        TestAdNetworkSettings seeded = network->settings();
        seeded.seed = seed;
        auto other = std::make_shared<TestAdNetwork>(engine, seeded);
        Ads::Of(engine).SetNetwork(other);
        for (int i = 0; i < 200; ++i) {
            other->Load(AdFormat::Rewarded, "unit", {}, [&](auto ad, auto) { filled.push_back(ad != nullptr); });
        }
        engine.RunFrame();
        return filled;
    };
    const std::vector<bool> first = fills(7);
    // Guards the comparison below: two empty lists would also be equal.
    ASSERT_EQ(first.size(), 200u);
    EXPECT_EQ(first, fills(7)) << "the same seed fills the same loads";
    const auto count = std::count(first.begin(), first.end(), true);
    // Half of 200 is 100 and the standard deviation is about 7, so these bounds lie more than four
    // deviations out on either side.
    EXPECT_GT(count, 70);
    EXPECT_LT(count, 130);
}

TEST_F(TestAdNetworkTest, ARewardedVideoPaysOnlyWhenWatchedToTheEnd) {
    for (const bool watch : {false, true}) {
        std::shared_ptr<FullScreenAd> ad = LoadOne(AdFormat::Rewarded);
        ASSERT_TRUE(ad && ad->CanShowAd());
        std::vector<std::string> events;
        ad->handlers.opened = [&] { events.push_back("opened"); };
        ad->handlers.paid = [&](const AdValue&) { events.push_back("paid"); };
        ad->handlers.closed = [&] { events.push_back("closed"); };
        // The reward comes through the callback given to Show and not through the handlers, but it
        // goes into the same list so that its place among the events is checked.
        ad->Show([&](const AdReward&) { events.push_back("reward"); });
        EXPECT_FALSE(ad->CanShowAd()) << "an ad shows once";
        EXPECT_TRUE(events.empty()) << "events come at a later frame";
        Pass(0.1);
        TestAdOverlay* overlay = network->overlay();
        ASSERT_NE(overlay, nullptr);
        EXPECT_EQ(overlay->buttonLabel(), "Skip");
        // The panel has been up for about one frame, so 5.2 s more carries it past the 5 s
        // countdown.
        if (watch) Pass(settings.rewardedSeconds + 0.2);
        EXPECT_EQ(overlay->buttonLabel(), watch ? "Close" : "Skip");
        // The raw pointer is good only while the panel is up; after the press and the frames
        // below, the network is asked again instead.
        overlay->PressButton();
        Pass(0.2);
        EXPECT_EQ(network->overlay(), nullptr);
        const std::vector<std::string> expected =
            watch ? std::vector<std::string>{"opened", "reward", "paid", "closed"}
                  : std::vector<std::string>{"opened", "closed"};
        EXPECT_EQ(events, expected) << (watch ? "watched" : "skipped");
    }
}

TEST_F(TestAdNetworkTest, AnInterstitialCoversEverythingAndClosesOnlyAfterItsCountdown) {
    engine.scenes().Register("Level", [](Scene&) {});
    engine.scenes().Register("Menu", [](Scene&) {});
    engine.scenes().LoadScene("Level");
    std::shared_ptr<FullScreenAd> ad = LoadOne(AdFormat::Interstitial);
    ASSERT_TRUE(ad);
    int closed = 0;
    ad->handlers.closed = [&] { ++closed; };
    ad->Show();
    Pass(0.1);
    TestAdOverlay* overlay = network->overlay();
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(UiSystem::Of(engine).HitTest({100, 100}).blocked) << "touches do not reach the game";
    EXPECT_FALSE(overlay->buttonShown());
    // The button is still hidden, so this press must do nothing: the same panel is expected a
    // second later, and the close is counted just once at the end.
    overlay->PressButton();
    engine.scenes().LoadScene("Menu");
    Pass(1.0);
    ASSERT_EQ(network->overlay(), overlay) << "the panel stays over the next scene";
    // 0.1 + 1.0 + 2.2 s makes 3.3 s in all, past the 3 s countdown, which must therefore run on
    // through the scene change.
    Pass(2.2);
    EXPECT_TRUE(overlay->buttonShown());
    overlay->PressButton();
    Pass(0.2);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(network->overlay(), nullptr);
}

TEST_F(TestAdNetworkTest, ABannerShowsOnceLoadedUnlessHiddenAndATapOpensTheAdvertisersPage) {
    std::shared_ptr<BannerView> banner = network->CreateBanner("strip", BannerSize::AnchoredAdaptiveFullWidth,
                                                               BannerPosition::Bottom);
    std::vector<std::string> events;
    banner->handlers.clicked = [&] { events.push_back("clicked"); };
    banner->handlers.fullScreenOpened = [&] { events.push_back("opened"); };
    banner->handlers.fullScreenClosed = [&] { events.push_back("closed"); };
    banner->LoadAd({});
    EXPECT_EQ(network->bannerStrip(), nullptr);
    Pass(settings.loadSeconds + 0.2);
    ASSERT_NE(network->bannerStrip(), nullptr);
    banner->Hide();
    EXPECT_EQ(network->bannerStrip(), nullptr);
    banner->Show();
    // Asked for anew, because the strip was gone while the banner was hidden. Hide and Show take
    // effect at once, with no frame between.
    TestBannerStrip* strip = network->bannerStrip();
    ASSERT_NE(strip, nullptr);
    strip->Tap();
    ASSERT_NE(network->overlay(), nullptr);
    EXPECT_EQ(network->overlay()->kind(), TestAdOverlay::Kind::AdvertiserPage);
    // No frame has passed since the tap, so this page, unlike an interstitial, can be closed
    // straight away.
    network->overlay()->PressButton();
    Pass(0.2);
    EXPECT_EQ(events, (std::vector<std::string>{"clicked", "opened", "closed"}));
    banner->Destroy();
    EXPECT_EQ(network->bannerStrip(), nullptr);
}

}  // namespace
}  // namespace engine
