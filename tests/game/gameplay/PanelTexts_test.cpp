// What the panels say: revives left and the watch button's caption for the revive
// configurations [1, 1] and [3], the level's title, the free-coin countdown and the world
// number of a map name.
#include "game/gameplay/PanelTexts.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(PanelTexts, TheContinueCaptionsFollowTheReviveConfiguration) {
    struct Case {
        std::vector<int> config;
        int numberRevive;
        int videosWatched;
        const char* count;
        const char* caption;
    };
    const Case cases[] = {
        {{1, 1}, 0, 0, "2/2", "Watch Ad"},    // first offer: one video
        {{1, 1}, 1, 0, "1/2", "Watch Ad"},    // second offer
        {{3}, 0, 0, "1/1", "Watch Ads (3)"},  // on opening
        {{3}, 0, 1, "1/1", "Watch Ads (2)"},  // after a video
        {{3}, 0, 2, "1/1", "Watch Ad (1)"},   // a count of one shows after a video
        {{2, 3, 4}, 2, 0, "1/3", "Watch Ads (4)"},
        {{1}, 1, 0, "0/1", "Watch Ad"},  // shortened under an open panel: one video, never negative
    };
    for (const Case& c : cases) {
        const int left = PanelTexts::ReviveCost(c.config, c.numberRevive) - c.videosWatched;
        EXPECT_EQ(PanelTexts::ReviveCount(c.config, c.numberRevive), c.count) << c.count << " " << c.caption;
        EXPECT_EQ(PanelTexts::WatchAdsCaption(left, c.videosWatched > 0), c.caption) << c.count << " " << c.caption;
    }
    EXPECT_EQ(PanelTexts::WatchAdsCaption(1, false), "Watch Ad") << "one video left on opening shows no count";
    EXPECT_EQ(PanelTexts::WatchAdsCaption(0, true), "Watch Ad");
    EXPECT_EQ(PanelTexts::WatchAdsCaption(2, false), "Watch Ads (2)") << "two videos: the plural, with the count";
}

TEST(PanelTexts, TitlesCountdownsAndWorldNumbers) {
    EXPECT_EQ(PanelTexts::WorldTitle("3_4"), "World 3-4");
    EXPECT_EQ(PanelTexts::WorldTitle("12"), "Hidden World");
    EXPECT_EQ(PanelTexts::Counter(18), "x18");

    struct Countdown {
        float seconds;
        const char* shown;
    };
    for (const Countdown c : {Countdown{89.5f, "01:30"}, Countdown{90.0f, "01:30"}, Countdown{61.0f, "01:01"},
                              Countdown{5.0f, "00:05"}, Countdown{0.2f, "00:01"}}) {
        EXPECT_EQ(PanelTexts::FreeCoinCountdown(c.seconds), c.shown) << c.seconds;
    }

    EXPECT_EQ(PanelTexts::WorldOfMap("level3_4"), 3);
    EXPECT_EQ(PanelTexts::WorldOfMap("level8_4"), 8);
    EXPECT_EQ(PanelTexts::WorldOfMap("level12"), std::nullopt) << "a bonus sub-area has no \"_\"";
    EXPECT_EQ(PanelTexts::WorldOfMap(""), std::nullopt);
}

}  // namespace
}  // namespace game
