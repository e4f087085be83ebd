// The shop with tabs: the item entries of the item shop, the weapons and the hero skins.
// Exactly one owned weapon is the current one (the hero fires it); its entry carries the
// "current" mark. The scene or template that builds the panel owns it and its entries.
#pragma once

#include <functional>
#include <vector>

#include "game/shop/PanelShopController.h"

namespace engine {
class GameObject;
class Toggle;
}  // namespace engine

namespace game {

class PanelShopOffer;

class PanelShopMenuController final : public PanelShopController {
public:
    // Refreshes the worn skin's head on the world-start panel of the game scene; the game
    // scene connects it while that panel exists.
    static inline std::function<void()> setCharacterHead;

    std::vector<PanelShopOffer*> panelShopBullets;  // entry i stands for weapon i
    engine::Toggle* toggleItems = nullptr;
    engine::Toggle* toggleBullets = nullptr;
    engine::Toggle* toggleSkins = nullptr;  // may be absent: a shop without a skin tab
    engine::GameObject* panelItems = nullptr;
    engine::GameObject* panelBullets = nullptr;
    engine::GameObject* panelSkins = nullptr;
    engine::GameObject* panelDailyLogin = nullptr;  // may be unset
    PanelShopOffer* currentBullet = nullptr;
    PanelShopOffer* currentCharacter = nullptr;  // entry of the worn skin
    // The skin entries of the skin tab; they carry their ids from the layout.
    std::vector<PanelShopOffer*> panelShopCharacters;

    // Construction default: the in-level instance (the menu's turns it off).
    PanelShopMenuController() { isShopIngame = true; }

    void Init() override;
    void ChangeBullet(PanelShopOffer& entry);
    void ChangeCharacter(PanelShopOffer& entry);
    void ShowPanelDailyLogin();
};

}  // namespace game
