/*
 * Turns plain numbers and ids into the panels' labels, and a map name back into its world number.
 * The functions keep no state and depend only on their arguments, so panels can call them in any
 * order.
 */
#include "game/gameplay/PanelTexts.h"

#include <algorithm>
#include <cmath>

#include "game/data/TextRules.h"
#include "game/data/WorldId.h"

namespace game {

// Appended rather than concatenated: GCC 12 warns falsely (-Wrestrict) about
// "literal" + std::to_string.
std::string PanelTexts::Counter(int value) {
    std::string text = "x";
    text += std::to_string(value);
    return text;
}

std::string PanelTexts::ReviveCount(const std::vector<int>& reviveConfig, int numberRevive) {
    const int total = static_cast<int>(reviveConfig.size());
    // For [1, 1], one revive used gives "1/2"; three used would be -1 and are shown as "0/2".
    std::string text = std::to_string(std::max(0, total - numberRevive));
    text += "/";
    text += std::to_string(total);
    return text;
}

int PanelTexts::ReviveCost(const std::vector<int>& reviveConfig, int numberRevive) {
    // For [1, 2], one earlier revive reads index 1 and costs 2; two earlier revives are past the
    // end and cost 1.
    if (numberRevive < 0 || static_cast<std::size_t>(numberRevive) >= reviveConfig.size()) return 1;
    return reviveConfig[static_cast<std::size_t>(numberRevive)];
}

std::string PanelTexts::WatchAdsCaption(int videosLeft, bool afterVideo) {
    // The lowest count that is still shown. Zero is below both limits, so it gives a bare "Watch
    // Ad".
    const int shownFrom = afterVideo ? 1 : 2;
    // The word agrees with the videos still to watch; a revive never costs fewer than one.
    std::string text = videosLeft > 1 ? "Watch Ads" : "Watch Ad";
    if (videosLeft < shownFrom) return text;
    text += " (";
    text += std::to_string(videosLeft);
    text += ")";
    return text;
}

std::string PanelTexts::WorldTitle(std::string_view world) {
    if (!TextRules::Contains(world, "_")) return "Hidden World";
    return "World " + TextRules::ReplaceAll(world, "_", "-");
}

std::string PanelTexts::FreeCoinCountdown(float secondsLeft) {
    const float left = std::max(0.0f, secondsLeft);
    const int minute = static_cast<int>(std::floor(left / 60.0f));
    // Rounded up, so a wait of 65.2 s shows "01:06"; a negative wait was raised to zero above and
    // shows "00:00".
    const int second = static_cast<int>(std::ceil(left - 60.0f * static_cast<float>(minute)));
    std::string text = "0";
    text += std::to_string(minute);
    text += second < 10 ? ":0" : ":";
    text += std::to_string(second);
    return text;
}

std::optional<int> PanelTexts::WorldOfMap(std::string_view mapName) {
    // "level12_1" becomes "12_1", the cut is at 2 and "12" is parsed. A bonus sub-area has no "_"
    // and gives none.
    const std::string id = TextRules::RemoveAll(mapName, WorldId::kMapPrefix);
    const std::size_t cut = id.find('_');
    if (cut == std::string::npos) return std::nullopt;
    return TextRules::ParseInt32(std::string_view(id).substr(0, cut));
}

}  // namespace game
