/*
 * Copies a chosen list of the game's static variables when constructed and writes the copies back
 * before each test. Every Keep call adds a closure holding a reference to one variable and its
 * saved value, and OnTestStart runs those closures in the order listed. A static that is not
 * listed is not restored by them, so a new one that tests may change needs its own Keep line.
 */
#include "support/ProcessState.h"

#include "game/ads/AdsManager.h"
#include "game/ads/PrimaryAds.h"
#include "game/ads/RatingHooks.h"
#include "game/ads/RatingManager.h"
#include "game/ads/RatingPanel.h"
#include "game/blocks/ItemGift.h"
#include "game/blocks/ItemKey.h"
#include "game/data/Context.h"
#include "game/data/GameData.h"
#include "game/enemies/BossController.h"
#include "game/gameplay/GUIManager.h"
#include "game/gameplay/GamePlayController.h"
#include "game/gameplay/PanelStartWorld.h"
#include "game/gameplay/SoundController.h"
#include "game/level/LevelExitHooks.h"
#include "game/menus/BasePopup.h"
#include "game/menus/ConfirmPopup.h"
#include "game/menus/FirstLoadScene.h"
#include "game/menus/LoadingSceneManager.h"
#include "game/menus/MainMenuScene.h"
#include "game/menus/PanelSelectMap.h"
#include "game/menus/StartGameController.h"
#include "game/shop/PanelShopMenuController.h"

namespace testing_support {

// What counts as the starting state is whatever these variables hold at this moment, so
// construction has to come before any test changes them. Keep copies each value, so a variable's
// type must be copyable and assignable.
ProcessState::ProcessState() {
    using namespace game;
    // The saved run as a fresh process holds it.
    Keep(GameData::coin);
    Keep(GameData::life);
    Keep(GameData::playerState);
    Keep(GameData::world);
    Keep(GameData::lastWorld);
    Keep(GameData::reviveConfig);
    // The context's plain values (what it lends out is taken back by Context::Reset).
    Keep(Context::isOutPipe);
    Keep(Context::pipeString);
    Keep(Context::coinCollect);
    Keep(Context::nextTimeFreeCoin);
    Keep(Context::indexRate);
    Keep(Context::isRate);
    Keep(Context::lastTimeClaimReward);
    Keep(Context::hasDailyReward);
    Keep(Context::indexDailyGift);
    Keep(Context::showNotice);
    // Putting the starting value back also drops a callback set by an earlier test, which could
    // refer to objects that died with its fixture.
    Keep(Context::CallbackVideoSuccess);
    Keep(Context::CallbackVideoFailed);
    // Scenes and panels.
    Keep(LoadingSceneManager::sceneToLoad);
    Keep(FirstLoadScene::sceneToLoad);
    Keep(MainMenuScene::shopTemplate);
    Keep(MainMenuScene::skinTemplate);
    Keep(MainMenuScene::dailyLoginTemplate);
    Keep(BasePopup::StackPopup);
    Keep(ConfirmPopup::_instance);
    Keep(RatingPanel::_instance);
    Keep(PanelStartWorld::showWorldMapOnStart);
    // The single instances components register while they live (none before a test).
    Keep(GamePlayController::instance);
    // Assigning the saved value clears a registration that an earlier test left behind.
    Keep(GUIManager::instance);
    Keep(SoundController::instance);
    Keep(BossController::instance);
    Keep(RatingManager::instance);
    Keep(PrimaryAds::instance);
    Keep(AdsManager::instance);
    // The hooks one part hands another.
    Keep(StartGameController::initContext);
    Keep(StartGameController::isContextInit);
    Keep(LevelExitHooks::checkInterstitial);
    Keep(LevelExitHooks::showPrimaryInterstitial);
    Keep(LevelExitHooks::showInterstitial);
    Keep(LevelExitHooks::showPanelBonus);
    Keep(LevelExitHooks::showPanelEndWorld);
    Keep(LevelExitHooks::loadScene);
    Keep(PanelSelectMap::refreshPanelStartWorld);
    Keep(ItemKey::killBoss);
    Keep(ItemKey::showPanelEndWorld);
    Keep(ItemGift::showVideoAds);
    Keep(ItemGift::showPanelVideoGift);
    Keep(PanelShopMenuController::setCharacterHead);
    Keep(RatingHooks::logEvent);
    Keep(RatingHooks::setIsRate);
    Keep(RatingHooks::offerInterstitial);
}

// GoogleTest calls this before it builds the fixture, so values set in a fixture's constructor or
// SetUp survive. Values set in SetUpTestSuite do not, since that runs earlier.
void ProcessState::OnTestStart(const ::testing::TestInfo&) {
    // The closures assign from their copies without using them up, so the same list serves every
    // test.
    for (const auto& restore : restore_) restore();
    // Runs after the restores, so what it sets stands over the values just put back.
    game::StartGameController::ResetForTests();
}

}  // namespace testing_support
