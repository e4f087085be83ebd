// The words and numbers the in-level panels show, as small rules the panels and their tests
// share: the revive count and the watch button's caption, the level's title, the free-coin
// countdown and the world number of a map name.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class PanelTexts final {
public:
    PanelTexts() = delete;

    // "x" + value, no space (the HUD's and the panels' coin labels).
    static std::string Counter(int value);

    // Revives left of all revives in the attempt, as "left/total" ("2/2" at the first offer of
    // [1, 1]). Never shows a negative count, even if the configuration shrank under the panel.
    static std::string ReviveCount(const std::vector<int>& reviveConfig, int numberRevive);
    // Videos the revive after `numberRevive` revives costs; a revive the configuration does
    // not list (it was shortened by the remote settings while the panel was open) costs one.
    static int ReviveCost(const std::vector<int>& reviveConfig, int numberRevive);
    // The watch button: "Watch Ads (r)" with r videos still to watch, "Watch Ad" for one. When
    // the panel opens, a count of one is left out ("Watch Ad"); after a video the count is
    // shown down to one ("Watch Ad (1)").
    static std::string WatchAdsCaption(int videosLeft, bool afterVideo);

    // "World 1-2" for a main level, "Hidden World" for a bonus sub-area (no "_" in the id).
    static std::string WorldTitle(std::string_view world);

    // The free-coin cool-down as "0" + minutes + ":" + two-digit seconds, seconds rounded up
    // (89.5 s shows 01:30).
    static std::string FreeCoinCountdown(float secondsLeft);

    // The world number of a main level's map name ("level3_4" gives 3); none when the name
    // has no number before its "_".
    static std::optional<int> WorldOfMap(std::string_view mapName);
};

}  // namespace game
