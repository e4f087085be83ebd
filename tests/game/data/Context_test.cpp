// The daily-reward state recomputed at load: calendar days, not hours, decide.
#include "game/data/Context.h"

#include <gtest/gtest.h>

#include "SavedDataFixture.h"

namespace game {
namespace {

using testing_support::SavedDataTest;
using namespace std::chrono;

class ContextTest : public SavedDataTest {};

TEST_F(ContextTest, AClaimOnAnEarlierDayMakesTodaysRewardClaimable) {
    // The saved index is the gift to give next. If the last claim is today or later there is no
    // reward and the index steps back by one, 3 to 2, but not below 0. A missing or unreadable
    // date counts as no claim: the reward is open and the index is used unchanged.
    struct Case {
        const char* lastClaim;  // null: never claimed
        int storedIndex;
        bool expectedReward;
        int expectedIndex;
    };
    // Today is 15/03/2024.
    const Case cases[] = {
        {nullptr, 0, true, 0},
        {"14/03/2024", 3, true, 3},  // late yesterday, checked early today
        {"01/01/2020", 6, true, 6},
        {"15/03/2024", 3, false, 2},  // today's gift is the one already claimed
        {"15/03/2024", 0, false, 0},
        {"16/03/2024", 4, false, 3},  // a claim dated ahead of the clock
        {"", 2, true, 2},
        {"32/01/2024", 2, true, 2},
        {"1/3/2024", 2, true, 2},
        {"15-03-2024", 2, true, 2},
        {"15/03/2024 ", 2, true, 2},
        {"29/02/2023", 1, true, 1},  // no such day
    };
    for (const Case& c : cases) {
        // Removes the date left by the previous row, so the null row really runs without the key.
        store.DeleteAll();
        if (c.lastClaim) store.SetString("LastTimeClaimed", c.lastClaim);
        store.SetInt("IndexDailyGift", c.storedIndex);
        Context::GetLastTimeClaimed();
        const char* shown = c.lastClaim ? c.lastClaim : "(none)";
        EXPECT_EQ(Context::hasDailyReward, c.expectedReward) << shown;
        EXPECT_EQ(Context::indexDailyGift, c.expectedIndex) << shown;
    }
}

TEST_F(ContextTest, ParsesOnlyTheFixedDatePattern) {
    EXPECT_EQ(Context::ParseClaimDate("29/02/2024"), year_month_day(year{2024}, month{2}, day{29}));
    EXPECT_EQ(Context::ParseClaimDate("05/11/0999"), year_month_day(year{999}, month{11}, day{5}));
    // "aa/bb/cccc" and "+1/01/2024" have the right length and their slashes in the right places,
    // so the parser must also insist on a digit in each remaining position.
    for (const char* bad : {"29/02/2023", "00/01/2024", "01/13/2024", "1/01/2024", "01/01/24", "01.01.2024",
                            "aa/bb/cccc", "+1/01/2024", ""}) {
        EXPECT_FALSE(Context::ParseClaimDate(bad).has_value()) << bad;
    }
}

TEST_F(ContextTest, LoadDataRecomputesTheDailyReward) {
    store.SetString("LastTimeClaimed", "15/03/2024");
    store.SetInt("IndexDailyGift", 5);
    // Raised beforehand so that the false below can only come from the load. The saved index 5
    // becomes 4 because today's gift is already claimed.
    Context::hasDailyReward = true;
    GameData::LoadData();
    EXPECT_FALSE(Context::hasDailyReward);
    EXPECT_EQ(Context::indexDailyGift, 4);
    EXPECT_EQ(Context::lastTimeClaimReward, year_month_day(year{2024}, month{3}, day{15}));
}

}  // namespace
}  // namespace game
