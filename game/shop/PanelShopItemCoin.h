// The coin entry of the item shop with the free-coin cool-down: completing it starts the same
// 90 seconds of game clock as the main menu's free coins, and its video button shows the
// countdown ("01:30") until then, "Free" afterwards.
#pragma once

#include "game/shop/PanelShopItem.h"

namespace engine {
class Text;
}

namespace game {

class PanelShopItemCoin final : public PanelShopItem {
public:
    static constexpr float kCoolDown = 90.0f;  // game-clock seconds between two free-coin rewards

    engine::Text* textTime = nullptr;  // label of the video button
    float timeOut = 0.0f;              // seconds of cool-down left
    int minute = 0;
    int second = 0;

    void GetItemCoin() override;

protected:
    void Update() override;
};

}  // namespace game
