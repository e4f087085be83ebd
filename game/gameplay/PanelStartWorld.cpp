/*
 * Runs the world-start panel: it binds the buttons, fills in the level's title, head and lives,
 * and counts down the free-coin offer each frame. Continue builds the map first and hides the
 * panel only once that has worked, then starts play directly or by way of the boost panel.
 * Questions and videos answer later through callbacks wrapped in WhileAlive, as they hold a
 * pointer to this panel. The level, the coins and the cool-down are kept in GameData and Context,
 * outside the panel.
 */
#include "game/gameplay/PanelStartWorld.h"

#include <cmath>

#include "game/data/Context.h"
#include "game/data/DataManager.h"
#include "game/data/GameData.h"
#include "game/data/TextRules.h"
#include "game/data/WorldId.h"
#include "game/gameplay/GUIManager.h"
#include "game/gameplay/GamePlayController.h"
#include "game/gameplay/PanelServices.h"
#include "game/gameplay/PanelTexts.h"
#include "game/gameplay/WhileAlive.h"
#include "game/level/LevelFiles.h"
#include "game/level/MapLoader.h"
#include "game/menus/ConfirmPopup.h"
#include "game/menus/LoadingSceneManager.h"
#include "game/menus/SceneNames.h"
#include "game/player/CharacterSkinManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

// Buttons left null by the layout are skipped, so their pointers must be set before this runs.
void PanelStartWorld::Awake() {
    const std::pair<engine::Button*, void (PanelStartWorld::*)()> bindings[] = {
        {buttonContinue, &PanelStartWorld::OnClickContinue}, {buttonHome, &PanelStartWorld::OnClickHome},
        {buttonReset, &PanelStartWorld::OnClickReset},       {buttonFreeCoin, &PanelStartWorld::OnClickFreeCoin},
        {buttonShop, &PanelStartWorld::OnClickShop},         {buttonMap, &PanelStartWorld::OnClickMap},
    };
    for (const auto& [button, action] : bindings) {
        // The member pointer is copied into the lambda, since the table is a local that is gone by
        // the time of a click.
        if (button != nullptr) button->AddListener([this, action = action] { (this->*action)(); });
    }
    CheckDailyLogin();
}

void PanelStartWorld::CheckDailyLogin() {
    // Three conditions must hold: a daily reward is waiting, hasPlayGame is set, and
    // ShowDailyIngame is not. The last is set below, so later panels return here.
    if (!Context::hasDailyReward || !DataManager::GetFlag(PreferenceKeys::hasPlayGame) ||
        DataManager::GetFlag(PreferenceKeys::ShowDailyIngame)) {
        return;
    }
    DataManager::SetFlag(PreferenceKeys::ShowDailyIngame, true);
    if (GUIManager* gui = PanelServices::Gui("PanelStartWorld")) gui->ShowPanelDailyLogin();
}

// The lives are written only here; RefreshData renews the title alone.
void PanelStartWorld::Start() {
    RefreshData();
    SetCharacterHead();
    // With a space, unlike the HUD's counter.
    if (textLife != nullptr) textLife->text = "x " + std::to_string(GameData::life);
    if (showWorldMapOnStart) {
        // The flag is static and outlives this panel, so it is cleared before the map opens;
        // otherwise the next panel would open the map again.
        showWorldMapOnStart = false;
        OnClickMap();
    }
}

void PanelStartWorld::RefreshData() {
    if (textWorld != nullptr) textWorld->text = PanelTexts::WorldTitle(GameData::world);
}

void PanelStartWorld::SetCharacterHead() {
    if (iconHead == nullptr) return;
    const CharacterSkin* skin = CharacterSkinManager::Default().SkinAt(DataManager::CurrentSkin());
    // With no skin found, the head keeps the sprite it already has.
    if (skin != nullptr) iconHead->sprite = skin->setNormal.head;
}

bool PanelStartWorld::FreeCoinReady() const {
    return engine().time().time() >= static_cast<double>(Context::nextTimeFreeCoin);
}

// The cool-down is on the game clock, which stands still while the world is frozen.
void PanelStartWorld::Update() {
    if (!FreeCoinReady()) {
        // With the next gift at 190 and the clock at 100.5, timeOut is 89.5, minute 1 and second
        // 30. The label is worked out from timeOut by FreeCoinCountdown, not from these two
        // fields.
        timeOut = Context::nextTimeFreeCoin - static_cast<float>(engine().time().time());
        minute = static_cast<int>(std::floor(timeOut / 60.0f));
        second = static_cast<int>(std::ceil(timeOut - 60.0f * static_cast<float>(minute)));
        if (textFreeCoin != nullptr) textFreeCoin->text = PanelTexts::FreeCoinCountdown(timeOut);
        if (buttonFreeCoin != nullptr) buttonFreeCoin->interactable = false;
        return;
    }
    if (buttonFreeCoin != nullptr) buttonFreeCoin->interactable = true;
    if (textFreeCoin != nullptr) textFreeCoin->text = "Free";
}

void PanelStartWorld::OnClickContinue() {
    // A click that arrives after the panel was switched off must not load the map a second time.
    if (!gameObject().activeSelf()) return;
    GamePlayController* gameplay = PanelServices::Gameplay("PanelStartWorld");
    if (gameplay == nullptr) return;
    gameplay->LoadMap();
    // Checked before the panel is hidden, so that a failed build leaves it open under the message.
    if (gameplay->mapLoader == nullptr || !gameplay->mapLoader->built()) {
        ShowLevelNotBuilt();
        return;
    }
    gameObject().SetActive(false);
    GUIManager* gui = PanelServices::Gui("PanelStartWorld");
    if (gui != nullptr) gui->SetIconBullet();
    const bool outOfPipe = gameplay->mapLoader != nullptr && gameplay->mapLoader->isOutPipe;
    // Three cases skip the boost offer: a bonus sub-area (no "_" in its id), the first level, and
    // coming out of a pipe. Without a HUD there is nothing to show the offer, so play starts at
    // once as well.
    const bool noBoost = !TextRules::Contains(GameData::world, "_") || GameData::world == WorldId::kFirst || outOfPipe;
    if (noBoost || gui == nullptr) {
        gameplay->StartGame();
        return;
    }
    gui->ShowPanelBoost(false);
}

void PanelStartWorld::ShowLevelNotBuilt() {
    // A save that names a level this build has no file for (one written past the end of the
    // content) would bring the player back here at every Play: it goes back to the furthest
    // level won that does exist.
    if (!LevelFiles::Exists(GameData::world)) {
        const std::string furthest = LevelFiles::FurthestUnlocked(DataManager::ListWorldUnlock());
        // Logged before the assignment below, while GameData::world still holds the bad id.
        engine::Log::Error("PanelStartWorld: world ", TextRules::Shown(GameData::world),
                           " has no level file; the run goes back to ", furthest);
        GameData::world = furthest;
        GameData::lastWorld = furthest;
        GameData::SaveData();
    }
    ConfirmPopup::Init(engine()).ShowConfirmBox(kLevelMissingTitle, kLevelMissingMessage, WhileAlive(*this, [this] {
        LoadingSceneManager::LoadScene(engine(), SceneNames::MainMenu);
    }), {}, "OK");
}

void PanelStartWorld::OnClickHome() { LoadingSceneManager::LoadScene(engine(), SceneNames::MainMenu); }

void PanelStartWorld::OnClickReset() {
    ConfirmPopup::Init(engine()).ShowPopupYesNoWithClose("Reset Data", "Your game will be reset. Are you sure?",
                                                         WhileAlive(*this, [this] { ResetGame(); }), {}, "Yes", "No");
}

// Runs only from the "Yes" of OnClickReset. Saving comes after the reset, so that the cleared data
// is what gets stored.
void PanelStartWorld::ResetGame() {
    GameData::ResetData(false);
    GameData::SaveData();
    LoadingSceneManager::LoadScene(engine(), SceneNames::MainMenu);
}

void PanelStartWorld::OnClickFreeCoin() {
    // Tests the clock itself, because the button's interactable state is only as fresh as the last
    // Update.
    if (!FreeCoinReady()) return;
    auto onYes = [this] {
        // The popup and the video each wait on their own, so each callback is wrapped separately.
        // Coins come only from the first one; the second touches no panel and needs no wrapping.
        Context::ShowVideoAds(kFreeCoinReason, WhileAlive(*this, [this] { OnFreeCoinVideo(); }),
                              [] { PanelServices::ShowBanner(); });
    };
    ConfirmPopup::Init(engine()).ShowPopupYesNoWithClose("Free Coins", DataManager::FreeCoinConfirm(),
                                                         WhileAlive(*this, onYes), {}, "Yes", "No");
}

void PanelStartWorld::OnFreeCoinVideo() {
    // A video finished at 100 on the game clock sets the next gift to 190.
    Context::nextTimeFreeCoin = static_cast<float>(engine().time().time()) + kFreeCoinCooldown;
    // Range leaves out its upper end, hence the + 1: the draw runs from 50 to 150.
    const int coins = engine().random().Range(kFreeCoinMin, kFreeCoinMax + 1);
    GameData::coin += coins;
    GameData::SaveCoin();
    // The coins are already added and saved; "Claim" carries no callback and grants nothing more.
    ConfirmPopup::Init(engine()).ShowConfirmBox("Congratulations!", "You got " + std::to_string(coins) + " coins", {},
                                                {}, "Claim");
    PanelServices::ShowBanner();
}

void PanelStartWorld::OnClickShop() {
    if (GUIManager* gui = PanelServices::Gui("PanelStartWorld")) gui->ShowPanelShopStart();
}

void PanelStartWorld::OnClickMap() {
    if (GUIManager* gui = PanelServices::Gui("PanelStartWorld")) gui->ShowPanelMap();
}

}  // namespace game
