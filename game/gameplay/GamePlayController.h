// The controller of one attempt at a level in the game scene: the level timer, the HUD
// labels for time, world, coins and lives, the count of revives used here, and the decision
// what a death leads to. It builds the level and starts play, and counts the coins and lives
// the hero picks up into the run (GameData). One per game scene, reached through `instance`;
// the scene owns it and every object it points at.
//
// The HUD, the world-start, continue and game-over panels and the ads join later; where
// they come in, the controller calls the hooks below when they are set.
#pragma once

#include <functional>

#include "platform/engine/Component.h"

namespace engine {
class SpriteRenderer;
class Text;
}  // namespace engine

namespace game {

class CharacterController;
class GUIManager;
class ItemSpawnController;
class MapLoader;

class GamePlayController final : public engine::Component {
public:
    static constexpr float kLevelTime = 300.0f;  // seconds of game time per attempt
    static constexpr const char* kGameScene = "MainGame";

    // The controller of the loaded game scene; none outside one.
    static GamePlayController* instance;

    CharacterController* characterController = nullptr;
    // Releases the items of knocked blocks.
    ItemSpawnController* itemSpawnController = nullptr;
    MapLoader* mapLoader = nullptr;
    GUIManager* guiManager = nullptr;  // the HUD; absent in headless scenes without one
    // The turning coin whose picture every placed coin copies.
    engine::SpriteRenderer* coinModel = nullptr;
    float timePlay = kLevelTime;       // seconds left
    bool isEndGame = false;            // the time ran out and no revive has been applied
    bool isPause = false;              // a panel that stops time is open
    engine::Text* textTime = nullptr;  // HUD labels; any may be absent
    engine::Text* textWorld = nullptr;
    engine::Text* textCoin = nullptr;
    engine::Text* textLive = nullptr;
    int numberRevive = 0;  // revives applied since this scene was loaded
    int indexEnemy = 0;    // enemies spawned so far

    // Seams for scenes without the HUD (tests, tools); when set they replace the HUD's panel.
    // Without either, the level is built and started as soon as the scene starts, a death
    // never offers a revive, and the time-out stops the world for a second and then counts
    // as a death.
    std::function<void()> showPanelWorldStart;
    std::function<void()> showPanelContinue;
    std::function<void()> showPanelGameOver;
    std::function<void()> timeOut;

    void RefreshData();
    void LoadMap();
    void StartGame();
    // 1 for the first enemy of the scene; callers add it to the enemy's depth.
    int SpawnEnemy();
    void GotCoin();
    void UpdateCoin();
    void UpdateLive();
    void GotLife();
    void OnPlayerDie();
    // Whether the hero stands in the first part of the level ("PercentBoostRevive").
    bool CheckCanBoost() const;
    void Revive();
    void CompleteWorld();
    void ShowPanelBonus();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Sequence IETimeOut();
    void ShowWorldStart();
    // "MainGame" again, through the loading scene when the game has one.
    void ReloadGameScene();
};

}  // namespace game
