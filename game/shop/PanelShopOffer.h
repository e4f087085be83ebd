// One offer of the shop's weapon or skin tab: bought for coins, unlocked by a number of
// rewarded videos (counted in the save, so the count survives restarts) or, from the menu's
// shop, a pointer to the daily-login calendar. An owned weapon is made current with Use (the
// hero fires it), an owned skin worn. Part of its shop panel, which owns it.
#pragma once

#include <string>

#include "platform/engine/Component.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace game {

class PanelShopMenuController;

// What an offer sells.
enum class ShopGoods { Weapon, Skin };

class PanelShopOffer final : public engine::Component {
public:
    explicit PanelShopOffer(ShopGoods goods) : goods_(goods) {}

    engine::Button* buttonUse = nullptr;
    engine::Button* buttonBuy = nullptr;  // each of these three may be absent
    engine::Button* buttonVideo = nullptr;
    engine::Button* buttonDailyLogin = nullptr;
    engine::Text* textNumberVideo = nullptr;    // saved count + "/" + numberVideo
    engine::GameObject* objectCheck = nullptr;  // "current" mark
    int id = 0;                                 // weapon or skin id
    int numberCoin = 0;
    int numberVideo = 1;
    bool isOwned = false;
    PanelShopMenuController* panelShopController = nullptr;

    ShopGoods goods() const { return goods_; }
    void Init(PanelShopMenuController& owner, int goodsId);
    void RefreshItem();
    void OnClickBuy();
    void OnClickVideo();
    void OnVideoCompleted();
    void OnVideoFailed();
    void OnClickUse();
    void OnClickDailyLogin();
    // Shows the current mark (and hides Use) when this is the current weapon or worn skin.
    void ActiveItem(bool isActive);

    // "Bullet" or "Skin" + id: the saved video count's key after "NumberVideo".
    std::string VideoKey() const;

protected:
    void Awake() override;
    // A skin's layout carries its id and owner; it shows the saved state whenever it opens.
    void OnEnable() override;

private:
    // The saved state of what it sells.
    bool Owned() const;
    void Own();
    int Current() const;
    void SetCurrent();
    void MarkCurrent(PanelShopMenuController& owner);

    ShopGoods goods_;
};

}  // namespace game
