// The daily-login calendar: the current week of seven days, one reward per calendar day in
// a fixed cycle (coins, two weapons, mushrooms and fire power-ups into the stock). Which day
// is due and whether it was taken come from the app context; a claim saves the next index
// with today's date. Opened from the main menu, the shop's weapon entries and the
// world-start panel, each of which checks that the first level was cleared.
#pragma once

#include <vector>

#include "platform/engine/Component.h"

namespace engine {
class Button;
}

namespace game {

class PanelDailyGift;

class PanelDailyLoginController final : public engine::Component {
public:
    static constexpr const char* path = "Panels/PanelDailyLogin";

    // What a day of the cycle gives, in the first week (index 0 to 6) or any later one.
    struct Reward {
        int coins = 0;
        int weapon = -1;  // the weapon id that becomes owned; -1 for none
        int mushrooms = 0;
        int bullets = 0;
    };
    static Reward RewardOf(int index);

    std::vector<PanelDailyGift*> panelDailyGifts;  // the seven cells in day order
    engine::Button* buttonClose = nullptr;
    int indexDailyDift = 0;  // the gift being claimed

    void ClaimDailyGift(PanelDailyGift& gift);
    void GetCoinReward(int amount);
    void OnClickClose();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void GrantReward(int index);
};

}  // namespace game
