// The world-start panel, the first thing the game scene shows: the level's title, the hero's
// head and lives, and the ways on: continue (build the level and start, perhaps through the
// boost panel), home, reset the run, free coins for a video on a 90-second cool-down, the
// shop and the world map. Built by the template "Panels/PanelStartWorld".
#pragma once

#include "platform/engine/Component.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class PanelStartWorld final : public engine::Component {
public:
    static constexpr const char* kFreeCoinReason = "free_coin_menu";
    static constexpr float kFreeCoinCooldown = 90.0f;  // game-clock seconds between two gifts
    static constexpr int kFreeCoinMin = 50;            // coins of one gift, both included
    static constexpr int kFreeCoinMax = 150;

    // Set when the content ends (the end-of-world panel past the last level there is): the
    // next world-start panel opens the world map over itself, once.
    static inline bool showWorldMapOnStart = false;
    static constexpr const char* kLevelMissingTitle = "Level Not Ready";
    static constexpr const char* kLevelMissingMessage =
        "This level cannot be played in this version of the game. Back to the menu.";

    engine::Text* textWorld = nullptr;
    engine::Image* iconHead = nullptr;
    engine::Text* textLife = nullptr;
    engine::Text* textFreeCoin = nullptr;  // the countdown, or "Free"
    engine::Button* buttonContinue = nullptr;
    engine::Button* buttonHome = nullptr;
    engine::Button* buttonReset = nullptr;
    engine::Button* buttonFreeCoin = nullptr;
    engine::Button* buttonShop = nullptr;
    engine::Button* buttonMap = nullptr;
    float timeOut = 0.0f;  // seconds left of the free-coin cool-down
    int minute = 0;
    int second = 0;

    void RefreshData();
    // The head of the worn skin's small look.
    void SetCharacterHead();
    void OnClickContinue();
    void OnClickHome();
    void OnClickReset();
    void ResetGame();
    void OnClickFreeCoin();
    void OnClickShop();
    void OnClickMap();
    // The level did not build: the player is told so and taken back to the menu; play
    // never starts and no boost is offered over an empty scene.
    void ShowLevelNotBuilt();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    // The daily-login calendar opens over this panel once per installation.
    void CheckDailyLogin();
    bool FreeCoinReady() const;
    void OnFreeCoinVideo();
};

}  // namespace game
