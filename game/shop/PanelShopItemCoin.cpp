/*
 * Stores a shared deadline when the free coins are given, then turns the time left into a label
 * and a button state on every update. Since Update works from the deadline in Context alone, a
 * cool-down started elsewhere locks this entry too.
 */
#include "game/shop/PanelShopItemCoin.h"

#include <cmath>
#include <string>

#include "game/data/Context.h"
#include "game/shop/ShopText.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace game {

void PanelShopItemCoin::GetItemCoin() {
    PanelShopItem::GetItemCoin();
    // The deadline is a moment of game time, not a countdown: a reward at 200 s locks the button
    // until 290 s.
    Context::nextTimeFreeCoin = static_cast<float>(engine().time().time()) + kCoolDown;
    if (buttonVideo != nullptr) buttonVideo->interactable = false;
}

// The same countdown as the main menu's free-coin button, which shares the cool-down.
void PanelShopItemCoin::Update() {
    const float now = static_cast<float>(engine().time().time());
    if (now < Context::nextTimeFreeCoin) {
        const float rem = Context::nextTimeFreeCoin - now;
        timeOut = rem;
        minute = static_cast<int>(std::floor(rem / 60.0f));
        // Seconds are rounded up: 75.2 s left gives minute 1 and second 16, shown as "01:16".
        second = static_cast<int>(std::ceil(rem - 60.0f * static_cast<float>(minute)));
        if (textTime != nullptr) {
            std::string label = ShopText::With("0", minute);
            label += second < 10 ? ":0" : ":";
            label += std::to_string(second);
            textTime->text = label;
        }
        if (buttonVideo != nullptr) buttonVideo->interactable = false;
    } else {
        if (textTime != nullptr) textTime->text = "Free";
        if (buttonVideo != nullptr) buttonVideo->interactable = true;
    }
}

}  // namespace game
