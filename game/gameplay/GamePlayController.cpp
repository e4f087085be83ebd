/*
 * An attempt starts by refreshing the labels and showing the world-start panel, or by building the
 * map and starting play at once when there is none. Update then counts timePlay down and, at zero,
 * sets isEndGame and passes the time-out to the hook, the HUD or its own sequence, in that order
 * of preference. The HUD and the built-in sequence end in OnPlayerDie, which offers a revive while
 * any are left and otherwise takes a life, then saves and reloads the scene or ends the run.
 * Revive undoes the time-out and puts the hero back at the save point. Coins, lives and the power
 * state live in GameData, so they outlast the scene.
 */
#include "game/gameplay/GamePlayController.h"

#include <cmath>
#include <string>

#include "game/ads/AdsManager.h"
#include "game/camera/CameraBoundaries.h"
#include "game/data/Context.h"
#include "game/data/DataManager.h"
#include "game/gameplay/GUIManager.h"
#include "game/kinematics/BaseObjectController.h"
#include "game/menus/LoadingSceneManager.h"
#include "game/menus/SceneNames.h"
#include "game/player/CharacterController.h"
#include "game/data/GameData.h"
#include "game/data/TextRules.h"
#include "game/level/MapLoader.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Log.h"
#include "platform/ui/Text.h"

namespace game {
namespace {

// The time-out banner stays this long (real seconds) before the death decision.
constexpr double kTimeOutBanner = 1.0;

void SetLabel(engine::Text* label, std::string text) {
    if (label != nullptr) label->text = std::move(text);
}

// "x" + the number, no space. Appended rather than concatenated: GCC 12 warns falsely
// (-Wrestrict) about "literal" + std::to_string.
std::string Counter(int value) {
    std::string text = "x";
    text += std::to_string(value);
    return text;
}

}  // namespace

GamePlayController* GamePlayController::instance = nullptr;

void GamePlayController::Awake() {
    instance = this;
    // A spawn hook that is already set stays in place; otherwise enemies are numbered by this
    // controller's indexEnemy.
    if (mapLoader != nullptr && !mapLoader->spawnEnemy) mapLoader->spawnEnemy = [this] { return SpawnEnemy(); };
}

void GamePlayController::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void GamePlayController::Start() {
    numberRevive = 0;
    indexEnemy = 0;
    RefreshData();
    // The banner stays up during the world-start stage until StartGame hides it.
    if (AdsManager::instance != nullptr) AdsManager::instance->ShowBanner();
    ShowWorldStart();
}

// The hook comes before the HUD panel. In both of those cases this method returns without building
// the map or starting play, which is then up to whatever was shown.
void GamePlayController::ShowWorldStart() {
    if (showPanelWorldStart) {
        showPanelWorldStart();
        return;
    }
    if (guiManager != nullptr && guiManager->panelStartWorld != nullptr) {
        guiManager->panelStartWorld->SetActive(true);
        return;
    }
    LoadMap();
    // Play starts only on a level that was really built; otherwise the timer would be reset for an
    // empty scene.
    if (mapLoader != nullptr && mapLoader->built()) {
        StartGame();
    } else {
        engine::Log::Error("GamePlayController: world ", GameData::world, " has no level to play; play does not start");
    }
}

void GamePlayController::RefreshData() {
    // A world id such as "1_2" is shown as "World 1-2"; an id without an underscore counts as
    // hidden.
    if (TextRules::Contains(GameData::world, "_")) {
        SetLabel(textWorld, "World " + TextRules::ReplaceAll(GameData::world, "_", "-"));
    } else {
        SetLabel(textWorld, "Hidden World");
    }
    SetLabel(textCoin, Counter(GameData::coin));
    SetLabel(textLive, Counter(GameData::life));
}

// A level chosen afresh starts small; the finish and pipes set both ids, so the power state
// carries over into the level that follows.
void GamePlayController::LoadMap() {
    // This comparison has to come before lastWorld is overwritten, or the two ids would always
    // match and the power state would never be reset.
    if (GameData::world != GameData::lastWorld) GameData::playerState = PlayerState::NORMAL;
    GameData::lastWorld = GameData::world;
    if (mapLoader == nullptr) {
        engine::Log::Error("GamePlayController: no level builder; the level is not built");
        return;
    }
    mapLoader->LoadCurrentMap();
}

void GamePlayController::StartGame() {
    if (AdsManager::instance != nullptr) AdsManager::instance->HideBanner();
    if (mapLoader != nullptr) mapLoader->StartGame();
    timePlay = kLevelTime;
}

int GamePlayController::SpawnEnemy() { return ++indexEnemy; }

// The coin is counted twice on purpose of use: GameData::coin is the purse shown on the HUD, while
// Context::coinCollect is a tally of its own that spending from the purse here does not touch.
void GamePlayController::GotCoin() {
    GameData::coin += 1;
    SetLabel(textCoin, Counter(GameData::coin));
    Context::coinCollect += 1;
}

void GamePlayController::UpdateCoin() { SetLabel(textCoin, Counter(GameData::coin)); }

void GamePlayController::UpdateLive() { SetLabel(textLive, Counter(GameData::life)); }

void GamePlayController::GotLife() {
    GameData::life += 1;
    SetLabel(textLive, Counter(GameData::life));
}

// The level timer stands still whenever the world does.
void GamePlayController::Update() {
    // Once the time is up nothing more is counted, so the time-out runs a single time until Revive
    // clears the flag.
    if (isEndGame) return;
    if (timePlay > 0.0f) {
        timePlay -= engine().time().deltaTime();
        // Whole seconds are shown rounded down: 299.98 seconds left reads 299. The time-out branch
        // is reached on the next update after the count has run out, because this one returns.
        SetLabel(textTime, std::to_string(static_cast<int>(std::floor(timePlay))));
        return;
    }
    // Set before the time-out is handed on, so no later frame starts a second one while the banner
    // waits, and the pause and shop buttons refuse to open.
    isEndGame = true;
    if (timeOut) {
        timeOut();
    } else if (guiManager != nullptr) {
        guiManager->TimeOut();
    } else {
        StartSequence(IETimeOut());
    }
}

engine::Sequence GamePlayController::IETimeOut() {
    engine().time().SetTimeScale(0.0f);
    // Real time is needed because the line above has stopped game time.
    co_await engine::WaitForSecondsRealtime(kTimeOutBanner);
    OnPlayerDie();
}

void GamePlayController::OnPlayerDie() {
    const bool canContinue = showPanelContinue || (guiManager != nullptr && guiManager->panelContinue != nullptr);
    // The size of reviveConfig is the number of revives per scene load: with three entries, deaths
    // after 0, 1 or 2 revives offer another and the next one costs a life.
    if (canContinue && static_cast<std::size_t>(numberRevive) < GameData::reviveConfig.size()) {
        engine().time().SetTimeScale(0.0f);
        if (showPanelContinue) {
            showPanelContinue();
        } else {
            guiManager->ShowPanelContinue();
        }
        // No life is taken while a revive is on offer; the code below runs only when there is none
        // to offer.
        return;
    }
    // With two lives, one is left and the level reloads; with one, the count reaches zero and the
    // run is over.
    GameData::life -= 1;
    if (GameData::life <= 0) {
        engine::Log::Debug("game over: no life left");
        if (showPanelGameOver) {
            showPanelGameOver();
        } else if (guiManager != nullptr) {
            guiManager->ShowPanelGameOver();
        }
        // The reset follows the game-over hook, so a hook that reads the run while opening its
        // panel still finds its numbers.
        GameData::ResetSaveData();
        return;
    }
    // Saved before the ad and the reload, so the lost life is already stored whatever happens
    // during them.
    GameData::SaveData();
    if (AdsManager::instance != nullptr) AdsManager::instance->ShowInterstitial();
    ReloadGameScene();
}

void GamePlayController::ReloadGameScene() {
    if (engine().scenes().Has(SceneNames::Loading)) {
        LoadingSceneManager::LoadScene(engine(), kGameScene);
    } else {
        engine().scenes().LoadScene(kGameScene);
    }
}

bool GamePlayController::CheckCanBoost() const {
    if (characterController == nullptr || mapLoader == nullptr || mapLoader->cameraBoundaries == nullptr) return false;
    const CameraBoundaries& bounds = *mapLoader->cameraBoundaries;
    const float percent = DataManager::PercentBoostRevive();
    // The setting is a fraction of the level's width: with bounds from 0 to 200 and 0.25, a hero
    // left of x = 50 qualifies. Missing hero or bounds give false.
    return characterController->transform().position().x < bounds.Left + (bounds.Right - bounds.Left) * percent;
}

// The revive is counted here, when applied, and not when offered. The flag and the timer are put
// right before time runs again, since Update would otherwise see an expired timer and end the game
// once more.
void GamePlayController::Revive() {
    numberRevive += 1;
    isEndGame = false;
    if (timePlay < 60.0f) timePlay = 60.0f;  // a revive always leaves a minute to play
    engine().time().SetTimeScale(1.0f);
    GameData::playerState = PlayerState::NORMAL;
    if (characterController != nullptr) {
        characterController->RespawnFromSavePoint();
        // The camera goes to the same save point the hero has just been returned to, so both start
        // from one place.
        const engine::Vector3 save = characterController->baseObjectController->savePosition;
        if (mapLoader != nullptr) mapLoader->ResetCamPos(save.x, save.y, save.z);
        characterController->gameObject().SetActive(true);
        characterController->Reset();
    }
    // GUIManager::TimeOut hides the controls, so they are switched on again here.
    if (guiManager != nullptr && guiManager->panelController != nullptr) guiManager->panelController->SetActive(true);
}

void GamePlayController::CompleteWorld() {
    // This point shows an ad only for setting 2 and only when one is ready. Any callback kept from
    // an earlier request is dropped first, and the panel opens without waiting for the ad.
    if (DataManager::TypeShowInter() == 2) {
        if (AdsManager* ads = AdsManager::instance; ads != nullptr && ads->CheckInterstitial()) {
            ads->callbackShowInterstitial = nullptr;
            ads->ShowPrimaryInterstitial();
        }
    }
    if (guiManager != nullptr && guiManager->panelCompleteWorld != nullptr) {
        guiManager->panelCompleteWorld->SetActive(true);
    } else {
        engine::Log::Error("GamePlayController: no world-complete panel in this scene");
    }
}

void GamePlayController::ShowPanelBonus() {
    if (guiManager != nullptr && guiManager->panelFreeCoin != nullptr) {
        guiManager->panelFreeCoin->SetActive(true);
    } else {
        engine::Log::Error("GamePlayController: no free-coin panel in this scene");
    }
}

}  // namespace game
