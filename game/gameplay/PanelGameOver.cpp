/*
 * Handles the two ways out of a lost run: buying a life and replaying the level, or resetting the
 * run and going to the main menu. Both save before the scene changes.
 */
#include "game/gameplay/PanelGameOver.h"

#include "game/ads/FBAnalytics.h"
#include "game/data/GameData.h"
#include "game/gameplay/GamePlayController.h"
#include "game/gameplay/PanelServices.h"
#include "game/menus/LoadingSceneManager.h"
#include "game/menus/SceneNames.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"

namespace game {

void PanelGameOver::Start() {
    if (buttonContinue != nullptr) buttonContinue->AddListener([this] { OnClickContinue(); });
    if (buttonReturn != nullptr) buttonReturn->AddListener([this] { OnClickReturn(); });
}

void PanelGameOver::OnClickContinue() {
    if (isLeaving_) return;
    // The exact price is enough: 300 coins buy the life and leave 0, while 299 only show the
    // notice.
    if (GameData::coin < numberCoinContinue) {
        if (textNotEnoughCoin != nullptr) textNotEnoughCoin->SetActive(true);
        return;
    }
    // Set after the price check, so a refused purchase leaves both buttons working.
    isLeaving_ = true;
    GameData::coin -= numberCoinContinue;
    GameData::life = 1;
    // Also puts back the coins and world that the game over had reset in the save.
    GameData::SaveData();
    FBAnalytics::LogGameOver();
    PanelServices::OfferInterstitial();
    LoadingSceneManager::LoadScene(engine(), GamePlayController::kGameScene);
}

void PanelGameOver::OnClickReturn() {
    if (isLeaving_) return;
    isLeaving_ = true;
    // This reset keeps the coins; the save that follows stores the fresh run.
    GameData::ResetData(false);
    GameData::SaveData();
    PanelServices::OfferInterstitial();
    LoadingSceneManager::LoadScene(engine(), SceneNames::MainMenu);
}

}  // namespace game
