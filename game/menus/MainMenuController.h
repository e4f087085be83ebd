// The one controller of the "MainMenu" scene: its buttons, the sound switch, the free-coin
// offer with its 90-second cool-down, the menu's panels and the way into play. On opening it
// sets the time scale back to 1, starts the menu music, shows the banner and, when due, opens
// the daily-login calendar and the update notice by itself.
//
// The shop, character shop and daily-login panels come from other parts of the game: each is
// either an object of the scene or made from its template on first use; one that is neither
// is logged as not available yet and nothing opens.
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectHandle.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace game {

class MainMenuController final : public engine::Component {
public:
    static constexpr float kFreeCoinCoolDown = 90.0f;  // game-clock seconds between two free-coin videos
    static constexpr int kFreeCoinMin = 50;            // coins a free-coin video gives, both ends included
    static constexpr int kFreeCoinMax = 150;
    static constexpr const char* kFreeCoinReason = "free_coin_menu";

    engine::Button* buttonPlay = nullptr;
    engine::Button* buttonSound = nullptr;
    engine::Button* buttonRate = nullptr;
    engine::Image* imageSound = nullptr;
    engine::Button* buttonShop = nullptr;
    engine::Button* buttonFreeCoin = nullptr;
    engine::Button* buttonCheat = nullptr;
    engine::Button* buttonDailyLogin = nullptr;
    engine::Button* buttonSkin = nullptr;
    engine::Button* buttonSettings = nullptr;
    engine::Text* textFreeCoin = nullptr;
    std::string spriteSoundOn = "ui/icon_sound_on";
    std::string spriteSoundOff = "ui/icon_sound_off";
    engine::GameObject* panelShop = nullptr;
    engine::GameObject* panelCheat = nullptr;
    engine::GameObject* panelDailyLogin = nullptr;
    engine::GameObject* panelNewUpdate = nullptr;
    engine::GameObject* panelSkin = nullptr;
    bool isSoundOn = true;
    int version = 2;
    float timeOut = 0.0f;
    int minute = 0;
    int second = 0;

    // Templates of the panels other parts of the game build, used while the panel above is
    // none; empty: that panel is not in this build yet. Made panels go under panelParent.
    std::string panelShopTemplate;
    std::string panelSkinTemplate;
    std::string panelDailyLoginTemplate;
    engine::Transform* panelParent = nullptr;

    void OnClickPlay();
    void OnClickSound();
    void OnClickRate();
    void OnClickFreeCoin();
    void OnClickShop();
    void OnClickSkin();
    void OnClickCheat();
    void OnClickDailyLogin();
    void OnClickSettings();
    void RefreshSound();
    void OnTestRate();

    void ConfirmYes();
    void OnVideoCompleted();
    void OnVideoFailed();

    // "01:05": the free-coin countdown for `remaining` seconds (under 100 minutes).
    static std::string CountdownText(float remaining);

protected:
    // The opening: run once the whole scene is built, before its first frame.
    void Start() override;
    void Update() override;

private:
    float Clock() const;
    static bool HasPlayGame();
    // Switches the panel on, making it from its template first when the scene has none.
    void ShowPanel(engine::GameObject*& panel, const std::string& templatePath, const char* what);
    void UpdateFreeCoinButton();

    engine::ObjectHandle settingsPanel_;
};

}  // namespace game
