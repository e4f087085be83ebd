// The game's analytics events, one operation per event. Events go to the app's Analytics
// service once start-up has handed it in with Use; before that they are dropped (with a
// debug line). Names are sent exactly as written here, case and spaces included.
#pragma once

#include <string>

namespace engine {
class Analytics;
}

namespace game {

class FBAnalytics final {
public:
    FBAnalytics() = delete;

    // The service every event goes to from now on; the caller keeps it alive until Release.
    static void Use(engine::Analytics& analytics);
    static void Release(const engine::Analytics& analytics);

    // "video_" + reason: a rewarded video is about to be shown for this offer.
    static void LogVideoAd(const std::string& reason);
    // "complete_game": the end-of-world panel of the last world is confirmed.
    static void LogCompleteGame();
    // "game_over": a life is bought for coins on the game-over panel.
    static void LogGameOver();
    // "claim_daily_login" with "index" = the claimed gift's index, from 0.
    static void LogClaimDailyLogin(int index);

    // The SDK's own calls, for the events their owners send directly ("Rate_" + n, the ad
    // adapter's "max_request_..." and "app_open_..." events).
    static void LogEvent(const std::string& name);
    static void LogEvent(const std::string& name, const std::string& parameter, int value);
};

}  // namespace game
