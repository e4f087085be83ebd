// One entry of the item shop: a unit of coins, a life, a stored mushroom or a stored bullet,
// bought for coins or earned with rewarded videos, and in the in-level shops a Use button
// that spends a stored power-up on the hero at once. Part of its shop panel, which owns it.
#pragma once

#include "game/data/GameTypes.h"
#include "platform/engine/Component.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace game {

class PanelShopController;

class PanelShopItem : public engine::Component {
public:
    static constexpr int kCoinUnit = 100;  // coins one COIN unit gives

    Item type = Item::NONE;                     // COIN, MUSHROOM, BULLET or LIVE; anything else gives nothing
    engine::GameObject* objectCheck = nullptr;  // "in use" mark of the in-level shops
    int numberVideo = 1;                        // videos for one unit
    int numberCoin = 0;                         // coins for one unit
    engine::Button* buttonUse = nullptr;        // may be absent
    engine::Button* buttonVideo = nullptr;
    engine::Button* buttonBuy = nullptr;
    engine::Text* textVideo = nullptr;  // watched + "/" + needed
    // Videos watched towards the next unit; kept only while the panel exists.
    int numberWatchedVideo = 0;
    PanelShopController* panelShopController = nullptr;

    void Init(PanelShopController& owner);
    // The Use button and the in-use mark from the hero's state and the stock (in level only).
    void RefreshItem();
    void OnClickBuy();
    void OnClickVideo();
    void OnVideoCompleted();
    void OnClickUse();
    void GotItem();

    virtual void GetItemCoin();
    // COIN, MUSHROOM, BULLET and LIVE: the kinds an entry can give.
    static bool Gives(Item item);
    void GetItemMushroom();
    void GetItemBullet();
    void GetItemLive();

protected:
    void Start() override;
    void OnEnable() override;

private:
    // Whether a stored unit of this entry can be spent on the hero now.
    bool CanUse() const;
};

}  // namespace game
