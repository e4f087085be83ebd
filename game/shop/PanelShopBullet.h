// One weapon of the shop's weapon tab: bought for coins, unlocked by a number of rewarded
// videos (counted in the save, so the count survives restarts) or, for the daily-login
// weapons, a pointer to the calendar. Owned weapons can be made current with Use. Part of
// its shop panel, which owns it.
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

class PanelShopBullet final : public engine::Component {
public:
    engine::Button* buttonUse = nullptr;
    engine::Button* buttonBuy = nullptr;  // each of these three may be absent
    engine::Button* buttonVideo = nullptr;
    engine::Button* buttonDailyLogin = nullptr;
    engine::Text* textNumberVideo = nullptr;    // saved count + "/" + numberVideo
    engine::GameObject* objectCheck = nullptr;  // "current" mark
    int id = 0;
    int numberCoin = 0;
    int numberVideo = 1;
    bool hasOwnBullet = false;
    PanelShopMenuController* panelShopController = nullptr;

    void Init(PanelShopMenuController& owner, int weaponId);
    void RefreshItem();
    void OnClickBuy();
    void OnClickVideo();
    void OnVideoCompleted();
    void OnVideoFailed();
    void OnClickUse();
    void OnClickDailyLogin();
    // Shows the current mark (and hides Use) when this is the current weapon.
    void ActiveItem(bool isActive);

    // "Bullet" + id: the saved video count's key after "NumberVideo".
    std::string VideoKey() const;

protected:
    void Awake() override;
};

}  // namespace game
