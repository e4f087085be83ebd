// The in-level user interface of the game scene: every panel of a level and the HUD controls.
// It opens panels for the gameplay controller and other panels, makes the three heavier
// panels (daily login, the start shop, the world map) from templates on first use, keeps the
// fire button in step with the hero and turns the pause and shop buttons into a paused game.
// Panels are objects: showing one switches it on, and its own enable handler fills it.
// One per game scene, reached through `instance`; the scene owns every object it points at.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
}  // namespace engine

namespace game {

class HurtFlash;

class GUIManager final : public engine::Component {
public:
    static GUIManager* instance;

    engine::GameObject* panelPause = nullptr;
    engine::GameObject* panelStartWorld = nullptr;
    engine::GameObject* panelContinue = nullptr;
    engine::GameObject* panelGameOver = nullptr;
    engine::GameObject* panelTimeOut = nullptr;
    engine::GameObject* panelController = nullptr;
    engine::GameObject* panelBoostItem = nullptr;
    engine::GameObject* panelCompleteWorld = nullptr;
    engine::GameObject* panelFreeCoin = nullptr;
    engine::GameObject* panelEndWorld = nullptr;
    engine::GameObject* panelShop = nullptr;
    engine::GameObject* panelVideoGift = nullptr;
    engine::GameObject* panelRate = nullptr;
    std::string panelDailyLoginTemplate;  // object-pool template paths; empty until that panel exists
    engine::GameObject* panelDailyLogin = nullptr;
    std::string panelShopStartTemplate;
    engine::GameObject* panelShopStart = nullptr;
    std::string panelSelectMapTemplate;
    engine::GameObject* panelSelectMap = nullptr;
    engine::Button* buttonPipe = nullptr;
    engine::Button* buttonFire = nullptr;
    engine::Image* iconBullet = nullptr;
    std::vector<std::string> spriteBullet;  // one icon per weapon id
    engine::CanvasGroup* canvasButtonFire = nullptr;
    engine::Button* buttonPause = nullptr;
    engine::Button* buttonShop = nullptr;
    HurtFlash* hurtFlash = nullptr;  // the glow of a hit; may be absent

    static constexpr float kTimeOutBanner = 1.0f;  // real seconds the time-out banner stays

    // Filled in by the boost panel when it exists: tells it whether it follows a revive.
    std::function<void(bool isRevive)> setBoostRevive;
    // Filled in by the shop when it exists: marks a start-shop instance as in level and at start.
    std::function<void(engine::GameObject& shop)> setShopStart;

    void SetIconBullet();
    void OnClickPause();
    void CallbackInterPause();
    void OnClickShop();
    void ShowPanelBoost(bool isRevive);
    void ShowPanelVideoGift();
    void TimeOut();
    void ShowPanelContinue();
    void ShowPanelGameOver();
    void ShowPanelRate();
    void ShowPanelDailyLogin();
    void ShowPanelShopStart();
    void ShowPanelMap();
    // The hero was hit: the screen's edges glow red for a moment (unless flashes are off).
    void ShowHurtFlash();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Sequence IETimeOut();
    // The kept instance of a template panel, made on the first call; null (logged) when the
    // template is not there.
    engine::GameObject* PanelFromTemplate(const std::string& templatePath, engine::GameObject*& kept,
                                          const char* what);
    void PauseGame();
    void KeepBannerOffThePlay();
};

}  // namespace game
