/*
 * Sells a revive and carries out the player's answer. Switching the object on starts the count of
 * watched videos at zero; a completed video lowers the number still owed, and when none is left
 * OnRevive closes the panel, revives the hero and may open the boost panel over stopped time.
 * Declining takes a life, then reloads the level or ends the run. Answers can come late or twice,
 * so the click and video handlers first check that the panel is still open.
 */
#include "game/gameplay/PanelContinue.h"

#include "game/data/Context.h"
#include "game/data/DataManager.h"
#include "game/data/GameData.h"
#include "game/gameplay/GUIManager.h"
#include "game/gameplay/GamePlayController.h"
#include "game/gameplay/PanelServices.h"
#include "game/gameplay/PanelTexts.h"
#include "game/gameplay/WhileAlive.h"
#include "game/menus/LoadingSceneManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace game {

void PanelContinue::Awake() {
    if (buttonNo != nullptr) buttonNo->AddListener([this] { ClosePanel(); });
    if (buttonWatchAds != nullptr) buttonWatchAds->AddListener([this] { OnClickWatchAds(); });
}

void PanelContinue::OnEnable() {
    numberVideo = 0;
    PanelServices::ShowBanner();
    if (textNumber != nullptr) textNumber->text = PanelTexts::ReviveCount(GameData::reviveConfig, numberRevive());
    if (textWatchAds != nullptr) textWatchAds->text = PanelTexts::WatchAdsCaption(VideosLeft(), false);
}

int PanelContinue::numberRevive() const {
    const GamePlayController* gameplay = GamePlayController::instance;
    return gameplay != nullptr ? gameplay->numberRevive : 0;
}

// Cost of the pending revive less the videos already watched: a cost of 2 gives 2, then 1, then 0,
// which triggers the revive.
int PanelContinue::VideosLeft() const {
    return PanelTexts::ReviveCost(GameData::reviveConfig, numberRevive()) - numberVideo;
}

bool PanelContinue::IsOpen() const { return gameObject().activeSelf(); }

void PanelContinue::Hide() { gameObject().SetActive(false); }

void PanelContinue::OnClickWatchAds() {
    if (!IsOpen()) return;
    // The free revive does not pass through OnRevive, so no boost panel follows it.
    if (DataManager::CurrentSkin() == kFreeReviveSkin && numberRevive() == 0) {
        Hide();
        if (GamePlayController* gameplay = PanelServices::Gameplay("PanelContinue")) gameplay->Revive();
        PanelServices::HideBanner();
        return;
    }
    Context::ShowVideoAds(kVideoReason, WhileAlive(*this, [this] { OnVideoCompleted(); }), {});
}

// A video that ends after the panel was left (revived for free, declined) buys nothing.
void PanelContinue::OnVideoCompleted() {
    if (!IsOpen()) return;
    numberVideo += 1;
    const int left = VideosLeft();
    if (textWatchAds != nullptr) textWatchAds->text = PanelTexts::WatchAdsCaption(left, true);
    if (left <= 0) OnRevive();
}

void PanelContinue::OnRevive() {
    const int boost = DataManager::TypeBoostAfterRevive();
    if (boost < 0 || boost > 2) {
        engine::Log::Warning("PanelContinue: \"BoostAfterRevive\" is ", boost,
                             ", not 0, 1 or 2; the revive is not applied");
        return;
    }
    Hide();
    GamePlayController* gameplay = PanelServices::Gameplay("PanelContinue");
    if (gameplay == nullptr) return;
    gameplay->Revive();
    // 0 offers no boost, 1 offers it after each paid revive, and 2 leaves it to CheckCanBoost,
    // which is asked once Revive has run.
    const bool offerBoost = boost == 1 || (boost == 2 && gameplay->CheckCanBoost());
    if (!offerBoost) return;
    GUIManager* gui = PanelServices::Gui("PanelContinue");
    // Without a boost panel in the scene there is nothing to choose: play goes on unfrozen.
    if (gui == nullptr || gui->panelBoostItem == nullptr) return;
    // The level stands still while the player chooses; nothing in this class starts time again.
    engine().time().SetTimeScale(0.0f);
    gui->ShowPanelBoost(true);
}

void PanelContinue::ClosePanel() {
    if (!IsOpen()) return;
    Hide();
    // From 3 lives, 2 are saved and the level loads again; from 1 the count reaches 0, the
    // game-over panel opens and the saved run is reset.
    GameData::life -= 1;
    if (GameData::life <= 0) {
        if (GUIManager* gui = PanelServices::Gui("PanelContinue")) gui->ShowPanelGameOver();
        GameData::ResetSaveData();
        return;
    }
    GameData::SaveData();
    PanelServices::OfferInterstitial();
    LoadingSceneManager::LoadScene(engine(), GamePlayController::kGameScene);
}

}  // namespace game
