/*
 * Shows what a won level paid, can double it for a video, and leads on to the next level. The ways
 * out all end in LoadNextLevel, either through ClosePanel or by way of the rating question and its
 * answers. isDoubled_ lets the reward be paid once and isLeaving_ lets the next scene be asked for
 * once. Ad and rating answers arrive through callbacks that hold a bare this, which is why they
 * are wrapped in WhileAlive.
 */
#include "game/gameplay/PanelCompleteWorld.h"

#include <algorithm>

#include "game/ads/FBAnalytics.h"
#include "game/ads/RatingManager.h"
#include "game/ads/StoreLink.h"
#include "game/data/Context.h"
#include "game/data/DataManager.h"
#include "game/data/GameData.h"
#include "game/gameplay/GamePlayController.h"
#include "game/gameplay/PanelServices.h"
#include "game/gameplay/PanelTexts.h"
#include "game/gameplay/WhileAlive.h"
#include "game/menus/ConfirmPopup.h"
#include "game/menus/LoadingSceneManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace game {
namespace {

// Ratings above this send the player to the store page.
constexpr int kStoreAbove = 3;

}  // namespace

void PanelCompleteWorld::Start() {
    if (textCoin != nullptr) textCoin->text = PanelTexts::Counter(Context::coinCollect);
    if (buttonDoubleCoin != nullptr) buttonDoubleCoin->AddListener([this] { OnClickDouble(); });
    if (buttonContinue != nullptr) buttonContinue->AddListener([this] { OnClickContinue(); });
    if (textBonus != nullptr) textBonus->text = PanelTexts::Counter(Bonus(Context::coinCollect));
    if (panelBonus != nullptr) panelBonus->SetActive(DataManager::CurrentSkin() == kBonusSkin);
}

void PanelCompleteWorld::OnClickDouble() {
    if (isDoubled_ || isLeaving_) return;
    Context::ShowVideoAds(kVideoReason, WhileAlive(*this, [this] { OnCompleteVideo(); }),
                          WhileAlive(*this, [this] { OnVideoFailed(); }));
}

void PanelCompleteWorld::OnCompleteVideo() {
    // Checked again because a second video can be asked for before the first has finished; the
    // flag is set only here.
    if (isDoubled_) return;
    isDoubled_ = true;
    if (buttonDoubleCoin != nullptr) buttonDoubleCoin->gameObject().SetActive(false);
    const int collected = Context::coinCollect;
    // Adds the collected coins once more, and the bonus if the skin earns one, before a single
    // save. With 30 collected, 30 are added and the text goes from 30 to 60.
    GameData::coin += collected;
    if (DataManager::CurrentSkin() == kBonusSkin) GameData::coin += Bonus(collected);
    GameData::SaveCoin();
    if (textCoin != nullptr) textCoin->text = PanelTexts::Counter(2 * collected);
    if (textBonus != nullptr) textBonus->text = PanelTexts::Counter(collected);
    if (GamePlayController::instance != nullptr) GamePlayController::instance->UpdateCoin();
    PanelServices::ShowBanner();
}

void PanelCompleteWorld::OnVideoFailed() { PanelServices::ShowBanner(); }

void PanelCompleteWorld::OnClickContinue() {
    if (isLeaving_) return;
    const int wins = DataManager::NumberWin();
    // Asks only while rating is enabled and the win count is listed in Context::indexRate. If 3
    // and 10 were listed, the third win would ask and the fourth would go straight to ClosePanel.
    const bool rateNow = DataManager::ShowRate() && std::find(Context::indexRate.begin(), Context::indexRate.end(),
                                                              wins) != Context::indexRate.end();
    if (!rateNow) {
        ClosePanel();
        return;
    }
    ConfirmPopup::Init(engine()).ShowPopupYesNo("Rate us", "Do you like this game?",
                                                WhileAlive(*this, [this] { OnConfirmRate(); }),
                                                WhileAlive(*this, [this] { OnCancelRate(); }), "YES", "NO");
}

void PanelCompleteWorld::ClosePanel() {
    if (isLeaving_) return;
    // Only type 0 offers an interstitial. The rating answers call LoadNextLevel directly and so
    // skip this step.
    if (DataManager::TypeShowInter() == 0) PanelServices::OfferInterstitial();
    LoadNextLevel();
}

void PanelCompleteWorld::LoadNextLevel() {
    if (isLeaving_) return;
    isLeaving_ = true;
    // The level finish has already saved the next level as the run's world.
    LoadingSceneManager::LoadScene(engine(), GamePlayController::kGameScene);
}

// Leaves the rating setting as it is, so a later listed win can ask again.
void PanelCompleteWorld::OnCancelRate() { LoadNextLevel(); }

void PanelCompleteWorld::OnConfirmRate() {
    if (RatingManager::instance == nullptr) {
        engine::Log::Error("PanelCompleteWorld: no rating manager; the next level loads without a rating");
        LoadNextLevel();
        return;
    }
    // Type 0 uses the native dialog, other values the in-game one. In-game, the stars and the
    // closing arrive separately, and only the closing loads the level.
    if (DataManager::TypeShowRate() != 0) {
        RatingManager::instance->ShowRateIngame(WhileAlive(*this, [this] { OnPanelRateClose(); }),
                                                WhileAlive<int>(*this, [this](int stars) { OnRate(stars); }));
        return;
    }
    RatingManager::instance->ShowRateNative(WhileAlive(*this, [this] { OnStartRating(); }),
                                            WhileAlive<bool>(*this, [this](bool result) { OnRateCompleted(result); }));
}

void PanelCompleteWorld::OnRate(int currentStar) {
    FBAnalytics::LogEvent("Rate_" + std::to_string(currentStar));
    // 4 stars open the store page and 3 do not; either way the question is switched off for later
    // wins.
    if (currentStar > kStoreAbove) {
        Context::isRate = true;
        engine().OpenURL(StorePageLink(engine()));
    }
    DataManager::SetShowRate(false);
}

void PanelCompleteWorld::OnPanelRateClose() { LoadNextLevel(); }

void PanelCompleteWorld::OnStartRating() {
    engine::Log::Debug("On Start Rating");
    Context::isRate = true;
}

void PanelCompleteWorld::OnRateCompleted(bool result) {
    engine::Log::Debug("On Rate Completed: ", result ? "true" : "false");
    // Clears what OnStartRating set. A false result keeps the question enabled, but the next level
    // loads all the same.
    Context::isRate = false;
    if (result) DataManager::SetShowRate(false);
    LoadNextLevel();
}

}  // namespace game
