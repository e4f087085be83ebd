// The process-wide context of the app: the one-time start-up, the routing of every rewarded
// video of the game to its caller's success or failure, the daily-reward state, and small
// values that must survive scene changes (pipe hand-over, coins collected, the free-coin
// cool-down, rate flags). Static: it lives as long as the process.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/BoundedCount.h"
#include "game/data/GameTypes.h"
#include "game/data/PreferenceKeys.h"

namespace engine {
class Engine;
}

namespace game {

class Context final {
public:
    Context() = delete;

    // Today's calendar date on the player's clock. Start-up sets the app's trusted clock;
    // until then the system's local date is used.
    using TodaySource = std::function<std::chrono::year_month_day()>;
    using Callback = std::function<void()>;

    // A short message for the player, shown by the game's confirmation popup as a box with
    // one button.
    struct Notice {
        std::string title;
        std::string message;
        std::string stringYes;  // the button's label; empty: the popup's own default
    };

    // Hand-over between two game scenes when the hero goes through a pipe: set, the next
    // map puts the hero at its exit pipe for arrivals from the map named in pipeString.
    static inline bool isOutPipe = false;
    static inline std::string pipeString;
    // Coins picked up in levels since the app started (GamePlayController::GotCoin); never
    // reset while the process lives. The world-complete panel offers to double them. Kept
    // within the coin range, so doubling them cannot overflow.
    static inline BoundedCount coinCollect{PreferenceKeys::Coin.min, PreferenceKeys::Coin.max};
    // Game-clock seconds from which free coins may be offered again.
    static inline float nextTimeFreeCoin = 0.0f;
    // Values of "NumberWin" at which the rate prompt is offered.
    static inline std::vector<int> indexRate{3, 6, 9, 12, 15, 18};
    static inline bool isInit = false;
    // The analytics SDK's last dependency check (engine::DependencyStatus); 0 is available.
    static inline int dependencyStatus = 0;
    // Analytics and remote settings are ready.
    static inline bool servicesInitialized = false;
    // The player left the app for the store, the review flow or an ad's page: the next
    // return shows no app-open ad, and clears this.
    static inline bool isRate = false;
    // The callbacks of the pending rewarded video; kept after use until the next request.
    static inline Callback CallbackVideoSuccess;
    static inline Callback CallbackVideoFailed;
    // Date of the last daily-reward claim as read at the last check; not ok() when none
    // was stored or it was unreadable.
    static inline std::chrono::year_month_day lastTimeClaimReward{};
    // A daily reward may be claimed today.
    static inline bool hasDailyReward = false;
    // Index (from 0) of today's daily-login gift, within the range of "IndexDailyGift".
    static inline BoundedCount indexDailyGift{PreferenceKeys::IndexDailyGift.min, PreferenceKeys::IndexDailyGift.max};

    // Shows a notice to the player. The app connects the confirmation popup; without it the
    // notice is only logged.
    static inline std::function<void(const Notice&)> showNotice;

    // Once per process, from the boot scene: the ads (consent, set-up, pacing clock), the
    // launch count, the analytics dependency check in the background (which starts the
    // remote settings when it succeeds), the frame rate, and the saved run. The engine and
    // its services must outlive the process's use of the context (see Reset).
    static void Init(engine::Engine& engine);
    static void InitializeServices();
    // The rate list from ":"-separated values: a piece that is not a number counts as 3,
    // and a value already listed is not listed again.
    static void SetIndexRate(const std::string& value);

    // Asks for a rewarded video for `reason` ("revive", "shop_item_MUSHROOM", ...). With a
    // video ready: the analytics event "video_" + reason, then the video, then exactly one
    // of the callbacks (success when watched to the end). Without one: a notice, and
    // neither callback.
    static void ShowVideoAds(const std::string& reason, Callback callbackSuccess, Callback callbackFailed);
    static void HandleVideoReward(ShowResult result);

    static void SetTodaySource(TodaySource source);
    // Recomputes hasDailyReward and indexDailyGift from "LastTimeClaimed" and
    // "IndexDailyGift": a claim on an earlier calendar day (or none readable) makes today's
    // reward claimable; otherwise today's gift is the one already claimed.
    static void GetLastTimeClaimed();
    // Today's gift is claimed: the next index is saved with today's date.
    static void ClaimDailyReward();

    // "dd/MM/yyyy", two-digit day and month, four-digit year, nothing else.
    static std::optional<std::chrono::year_month_day> ParseClaimDate(std::string_view text);
    static std::string FormatClaimDate(std::chrono::year_month_day date);

    // Back to the values of process start, and lets go of the engine's services: for tests,
    // and for an app that ends its engine before the process ends.
    static void Reset();
};

}  // namespace game
