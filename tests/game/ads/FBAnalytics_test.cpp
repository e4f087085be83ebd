// The analytics events go out under exactly their names, and only once start-up has handed
// the analytics service in.
#include "game/ads/FBAnalytics.h"

#include <gtest/gtest.h>

#include "platform/analytics/Analytics.h"
#include "platform/analytics/RecordingAnalytics.h"
#include "platform/engine/Engine.h"

namespace game {
namespace {

using Event = engine::RecordingAnalytics::Event;

TEST(FBAnalyticsTest, EventsAreSentUnderTheirExactNames) {
    engine::Engine engine;
    auto backend = std::make_shared<engine::RecordingAnalytics>();
    engine::Analytics& analytics = engine::Analytics::Of(engine);
    analytics.SetBackend(backend);

    // The backend is already installed, so the event is dropped because Use has not been called,
    // not for want of a receiver.
    FBAnalytics::LogGameOver();  // not started: dropped
    EXPECT_TRUE(backend->Events().empty());

    FBAnalytics::Use(analytics);
    // LogVideoAd puts "video_" before the name it is given, while LogEvent below sends its name
    // unchanged.
    FBAnalytics::LogVideoAd("revive");
    FBAnalytics::LogVideoAd("user_item_MUSHROOM");
    FBAnalytics::LogVideoAd("shop_bullet_3");
    FBAnalytics::LogCompleteGame();
    FBAnalytics::LogGameOver();
    FBAnalytics::LogClaimDailyLogin(4);
    FBAnalytics::LogEvent("Rate_4");
    FBAnalytics::Release(analytics);
    // After Release the events are dropped again; one that got through would be an eighth entry
    // and fail the exact comparison.
    FBAnalytics::LogGameOver();

    // Just the daily login carries a parameter, "index" with the value 4; the others have no
    // parameter name and a zero value.
    const std::vector<Event> expected{
        {"video_revive", std::nullopt, 0}, {"video_user_item_MUSHROOM", std::nullopt, 0},
        {"video_shop_bullet_3", std::nullopt, 0}, {"complete_game", std::nullopt, 0},
        {"game_over", std::nullopt, 0}, {"claim_daily_login", "index", 4}, {"Rate_4", std::nullopt, 0}};
    EXPECT_EQ(backend->Events(), expected);
}

}  // namespace
}  // namespace game
