// The item shop panel: the player's stock of coins, lives, stored mushrooms and bullets, and
// the entries that sell them for coins or videos. Three instances exist in the game: the
// main-menu shop (isShopIngame off), the in-level shop behind the HUD's shop button (which
// pauses the game while open) and the shop of the world-start panel (isShopStart on, nothing
// to unpause). The scene or the template that builds the panel owns it and its entries.
#pragma once

#include <vector>

#include "platform/engine/Component.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class PanelShopItem;

class PanelShopController : public engine::Component {
public:
    engine::Text* textCoin = nullptr;  // each "x" + the number; any may be absent
    engine::Text* textLive = nullptr;
    engine::Text* textMushroom = nullptr;
    engine::Text* textBullet = nullptr;
    engine::Button* buttonClose = nullptr;
    bool isShopIngame = true;  // the panel lives in the game scene
    bool isShopStart = false;  // opened from the world-start panel: no pause to undo
    std::vector<PanelShopItem*> panelShopItem;

    // Binds the close button and hands every entry its owner; runs once, on creation.
    virtual void Init();
    virtual void OnClickClose();

    void UpdateCoin();
    void UpdateLive();
    void UpdateBullet();
    void UpdateMushroom();

protected:
    void Awake() override;
    void OnEnable() override;
};

}  // namespace game
