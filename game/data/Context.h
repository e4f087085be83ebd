// The process-wide context of the app. So far it keeps the daily-reward state that the run's
// load recomputes; start-up, the rewarded-video routing and the hand-over values of the
// scenes join it with the app services.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace game {

class Context final {
public:
    Context() = delete;

    // Today's calendar date on the player's clock. The app sets the trusted clock's; until
    // then the system's local date is used.
    using TodaySource = std::function<std::chrono::year_month_day()>;

    // Date of the last daily-reward claim as read at the last check; not ok() when none
    // was stored or it was unreadable.
    static inline std::chrono::year_month_day lastTimeClaimReward{};
    // A daily reward may be claimed today.
    static inline bool hasDailyReward = false;
    // Index (from 0) of today's daily-login gift.
    static inline int indexDailyGift = 0;

    // Hand-over between two game scenes when the hero goes through a pipe: set, the next
    // map puts the hero at its exit pipe for arrivals from the map named in pipeString.
    static inline bool isOutPipe = false;
    static inline std::string pipeString;

    // Coins the hero has picked up (GamePlayController::GotCoin); the world-complete panel
    // offers to double them.
    static inline int coinCollect = 0;

    static void SetTodaySource(TodaySource source);

    // Recomputes hasDailyReward and indexDailyGift from "LastTimeClaimed" and
    // "IndexDailyGift": a claim on an earlier calendar day (or none readable) makes today's
    // reward claimable; otherwise today's gift is the one already claimed.
    static void GetLastTimeClaimed();

    // "dd/MM/yyyy", two-digit day and month, four-digit year, nothing else.
    static std::optional<std::chrono::year_month_day> ParseClaimDate(std::string_view text);
};

}  // namespace game
