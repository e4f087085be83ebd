// One hero skin of the shop's skin tab, the twin of the weapon entry: bought for coins or
// unlocked by a number of rewarded videos (counted in the save); an owned skin is worn after
// Use. Part of its shop panel, which owns it.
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

class PanelShopCharacter final : public engine::Component {
public:
    engine::Button* buttonUse = nullptr;
    engine::Button* buttonBuy = nullptr;  // each of these three may be absent
    engine::Button* buttonVideo = nullptr;
    engine::Button* buttonDailyLogin = nullptr;
    engine::Text* textNumberVideo = nullptr;    // saved count + "/" + numberVideo
    engine::GameObject* objectCheck = nullptr;  // "current" mark
    int id = 0;                                 // skin id
    int numberCoin = 0;
    int numberVideo = 1;
    bool hasOwnSkin = false;
    PanelShopMenuController* panelShopController = nullptr;

    void Init(PanelShopMenuController& owner, int skinId);
    void RefreshItem();
    void OnClickBuy();
    void OnClickVideo();
    void OnVideoCompleted();
    void OnVideoFailed();
    void OnClickUse();
    void OnClickDailyLogin();
    // Shows the worn mark (and hides Use) when this is the worn skin.
    void ActiveItem(bool isActive);

    // "Skin" + id: the saved video count's key after "NumberVideo".
    std::string VideoKey() const;

protected:
    void Awake() override;
    // Layouts carry the entry's id and owner; it shows the saved state whenever it opens.
    void OnEnable() override;
};

}  // namespace game
