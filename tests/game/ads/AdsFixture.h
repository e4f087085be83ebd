// A fresh save, an engine on the virtual clock (frames of 0.1 s, game and real time alike
// unless paused), the desktop test ad network with quick, always filling loads, a recording
// analytics backend and the notices the context would show, for the tests of the ads.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/ads/AdsManager.h"
#include "game/ads/FBAnalytics.h"
#include "game/ads/GameAdConfig.h"
#include "game/ads/PrimaryAds.h"
#include "game/data/Context.h"
#include "game/data/SavedDataFixture.h"
#include "platform/ads/Ads.h"
#include "platform/ads/TestAdNetwork.h"
#include "platform/ads/TestAdOverlay.h"
#include "platform/analytics/Analytics.h"
#include "platform/analytics/RecordingAnalytics.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"

namespace game::testing_support {

class AdsTest : public SavedDataTest {
protected:
    static constexpr double kFrameSeconds = 0.1;
    static constexpr double kLoadSeconds = 1.0;
    static constexpr double kInitializeSeconds = 0.5;
    static constexpr double kRewardedSeconds = 10.0;
    static constexpr double kInterstitialSeconds = 3.0;

    void SetUp() override {
        SavedDataTest::SetUp();
        Context::Reset();
        GameAdConfig::APP_ID_PRIMARY = "test-app";
        GameAdConfig::BANNER_PRIMARY = "test/banner";
        GameAdConfig::INTER_PRIMARY = "test/interstitial";
        GameAdConfig::VIDEO_PRIMARY = "test/rewarded";
        GameAdConfig::OPEN_AD_PRIMARY = "test/app-open";
        using Kind = engine::PartnerConsent::Kind;
        GameAdConfig::mediationPartners = {
            {"PartnerA", Kind::Flag}, {"PartnerB", Kind::Flag},     {"PartnerC", Kind::Flag},
            {"PartnerD", Kind::MetaData}, {"PartnerE", Kind::Status}};
        engine::Ads::Of(engine).SetNetwork(network);
        engine::Analytics::Of(engine).SetBackend(analytics);
        FBAnalytics::Use(engine::Analytics::Of(engine));
        engine.scenes().Register("FirstLoadScene", [](engine::Scene&) {});
        engine.scenes().Register("MainMenu", [](engine::Scene&) {});
        engine.scenes().Register("MainGame", [](engine::Scene&) {});
        engine.scenes().LoadScene("MainGame");
        SetNotices();
    }

    void TearDown() override {
        FBAnalytics::Release(engine::Analytics::Of(engine));
        Context::Reset();
        GameAdConfig::Clear();
        SavedDataTest::TearDown();
    }

    void SetNotices() {
        Context::showNotice = [this](const Context::Notice& notice) { notices.push_back(notice); };
    }

    // The mediator and the adapter, started as start-up starts them, with every format
    // loaded once the network has had the time.
    AdsManager& StartAds() {
        AdsManager& ads = AdsManager::Create(engine);
        ads.LoadAd();
        Pass(kInitializeSeconds + kLoadSeconds + 3 * kFrameSeconds);
        return ads;
    }

    void Pass(double seconds) { engine.RunFrames(static_cast<int>(seconds / kFrameSeconds + 0.5)); }

    // Presses the button of the full-screen ad on screen, once the ad lets it be pressed.
    void CloseTheAd(double watchSeconds = 0.0) {
        Pass(watchSeconds);
        engine::TestAdOverlay* overlay = network->overlay();
        ASSERT_NE(overlay, nullptr) << "no full-screen ad on screen";
        overlay->PressButton();
        Pass(2 * kFrameSeconds);
    }

    int Shows(engine::AdFormat format) const {
        const std::string entry = std::string("show ") + engine::AdFormatName(format);
        return static_cast<int>(std::count(network->journal().begin(), network->journal().end(), entry));
    }

    static engine::TestAdNetworkSettings QuickNetwork() {
        engine::TestAdNetworkSettings settings;
        settings.initializeSeconds = kInitializeSeconds;
        settings.loadSeconds = kLoadSeconds;
        settings.fillRate = 1.0f;
        settings.rewardedSeconds = kRewardedSeconds;
        settings.interstitialSeconds = kInterstitialSeconds;
        return settings;
    }

    engine::Engine engine{std::make_unique<engine::VirtualClock>(kFrameSeconds)};
    std::shared_ptr<engine::TestAdNetwork> network = std::make_shared<engine::TestAdNetwork>(engine, QuickNetwork());
    std::shared_ptr<engine::RecordingAnalytics> analytics = std::make_shared<engine::RecordingAnalytics>();
    std::vector<Context::Notice> notices;
};

}  // namespace game::testing_support
