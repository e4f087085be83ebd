/*
 * Sells one weapon for coins or for a number of watched videos and lets an owned one be made
 * current. Init ties the entry to its shop and weapon id, after which each way of getting the
 * weapon records it in DataManager, sets hasOwnBullet and ends in RefreshItem. That flag is a
 * local copy of the saved ownership, so the two must change together. RefreshItem derives the
 * buttons from the flag and the saved current weapon.
 */
#include "game/shop/PanelShopBullet.h"

#include <string>

#include "game/ads/AdsManager.h"
#include "game/data/Context.h"
#include "game/data/DataManager.h"
#include "game/data/GameData.h"
#include "game/shop/PanelShopMenuController.h"
#include "game/shop/ShopText.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace game {
namespace {

void Show(engine::Button* button, bool shown) {
    if (button != nullptr) button->gameObject().SetActive(shown);
}

}  // namespace

void PanelShopBullet::Awake() {
    if (buttonUse != nullptr) buttonUse->AddListener([this] { OnClickUse(); });
    if (buttonBuy != nullptr) buttonBuy->AddListener([this] { OnClickBuy(); });
    if (buttonVideo != nullptr) buttonVideo->AddListener([this] { OnClickVideo(); });
    if (buttonDailyLogin != nullptr) buttonDailyLogin->AddListener([this] { OnClickDailyLogin(); });
}

std::string PanelShopBullet::VideoKey() const { return ShopText::With("Bullet", id); }

// The id is stored first because the ownership lookup and VideoKey depend on it. RefreshItem comes
// last, so it has the final say on the buttons after ChangeBullet.
void PanelShopBullet::Init(PanelShopMenuController& owner, int weaponId) {
    panelShopController = &owner;
    id = weaponId;
    if (id == DataManager::CurrentWeapon()) owner.ChangeBullet(*this);
    hasOwnBullet = DataManager::HasWeapon(id);
    RefreshItem();
}

void PanelShopBullet::RefreshItem() {
    Show(buttonUse, hasOwnBullet && id != DataManager::CurrentWeapon());
    Show(buttonBuy, !hasOwnBullet);
    Show(buttonDailyLogin, !hasOwnBullet);
    // Without a video button the entry stops here, so a saved video count can unlock a weapon only
    // where videos are offered.
    if (buttonVideo == nullptr) return;
    Show(buttonVideo, !hasOwnBullet);
    const int watched = DataManager::GetNumberVideo(VideoKey());
    if (textNumberVideo != nullptr) textNumberVideo->text = ShopText::Progress(watched, numberVideo);
    // Catches a saved count that already meets the goal, for example 3 watched after numberVideo
    // went from 5 to 3. The flag is set before the nested call, so that call skips this branch and
    // the recursion ends after one step. A numberVideo of 0 would unlock the weapon on the first
    // refresh.
    if (!hasOwnBullet && watched >= numberVideo) {
        DataManager::OwnWeapon(id);
        hasOwnBullet = true;
        RefreshItem();
    }
}

void PanelShopBullet::OnClickBuy() {
    // An owned weapon is never paid for twice, whatever taps reach a stale button.
    if (hasOwnBullet || GameData::coin < numberCoin) return;
    GameData::coin -= numberCoin;
    GameData::SaveCoin();
    // Called after the subtraction, so the owner has the reduced balance to show.
    if (panelShopController != nullptr) panelShopController->UpdateCoin();
    DataManager::OwnWeapon(id);
    hasOwnBullet = true;
    RefreshItem();
}

void PanelShopBullet::OnClickVideo() {
    // The callbacks may run after this entry is gone. They hold a copy of the handle and ask it
    // first, so members are reached through this only while the object lives.
    const engine::ObjectHandle self = gameObject().handle();
    Context::ShowVideoAds(
        ShopText::With("shop_bullet_", id),
        [self, this] {
            if (self.IsAlive()) OnVideoCompleted();
        },
        [self, this] {
            if (self.IsAlive()) OnVideoFailed();
        });
}

void PanelShopBullet::OnVideoCompleted() {
    // A weapon gained while the video ran leaves the count alone. Otherwise, with numberVideo 3
    // and 2 saved, the count becomes 3, is saved, and the weapon is unlocked.
    if (!hasOwnBullet) {
        const int watched = DataManager::GetNumberVideo(VideoKey()) + 1;
        DataManager::SetNumberVideo(VideoKey(), watched);
        if (watched >= numberVideo) {
            DataManager::OwnWeapon(id);
            hasOwnBullet = true;
        }
    }
    RefreshItem();
}

// A failed video leaves the saved count untouched.
void PanelShopBullet::OnVideoFailed() {
    if (AdsManager::instance != nullptr) AdsManager::instance->ShowBanner();
}

void PanelShopBullet::OnClickUse() {
    // The hero fires the current weapon: only an owned one may become it.
    if (!hasOwnBullet) {
        engine::Log::Error("PanelShopBullet: weapon ", id, " is not owned and cannot be used");
        return;
    }
    if (panelShopController != nullptr) panelShopController->ChangeBullet(*this);
    DataManager::SetCurrentWeapon(id);
}

void PanelShopBullet::ActiveItem(bool isActive) {
    Show(buttonUse, !isActive);
    if (objectCheck != nullptr) objectCheck->SetActive(isActive);
}

void PanelShopBullet::OnClickDailyLogin() {
    // The calendar opens from the menu's shop only.
    if (panelShopController != nullptr && !panelShopController->isShopIngame)
        panelShopController->ShowPanelDailyLogin();
}

}  // namespace game
