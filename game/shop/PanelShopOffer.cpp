/*
 * Runs one shop entry, a weapon or a hero skin, from locked to owned to in use. The goods_ kind
 * picks the DataManager calls and the owner's method, so the rest of the logic is shared.
 * Purchases and finished videos lead to Own, then RefreshItem redraws the buttons from isOwned and
 * the saved state. OnClickUse saves the choice and has the owning panel move the mark, which comes
 * back here through ActiveItem.
 */
#include "game/shop/PanelShopOffer.h"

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

bool PanelShopOffer::Owned() const {
    return goods_ == ShopGoods::Weapon ? DataManager::HasWeapon(id) : DataManager::HasSkin(id);
}

// Writes the save and the cached isOwned together; the buttons follow the cached flag, so callers
// refresh afterwards.
void PanelShopOffer::Own() {
    goods_ == ShopGoods::Weapon ? DataManager::OwnWeapon(id) : DataManager::OwnSkin(id);
    isOwned = true;
}

int PanelShopOffer::Current() const {
    return goods_ == ShopGoods::Weapon ? DataManager::CurrentWeapon() : DataManager::CurrentSkin();
}

void PanelShopOffer::SetCurrent() {
    goods_ == ShopGoods::Weapon ? DataManager::SetCurrentWeapon(id) : DataManager::SetCurrentSkin(id);
}

void PanelShopOffer::MarkCurrent(PanelShopMenuController& owner) {
    goods_ == ShopGoods::Weapon ? owner.ChangeBullet(*this) : owner.ChangeCharacter(*this);
}

void PanelShopOffer::Awake() {
    if (buttonUse != nullptr) buttonUse->AddListener([this] { OnClickUse(); });
    if (buttonBuy != nullptr) buttonBuy->AddListener([this] { OnClickBuy(); });
    if (buttonVideo != nullptr) buttonVideo->AddListener([this] { OnClickVideo(); });
    if (buttonDailyLogin != nullptr) buttonDailyLogin->AddListener([this] { OnClickDailyLogin(); });
}

// Skins reread the save at every opening, so one gained elsewhere in the meantime shows as owned.
void PanelShopOffer::OnEnable() {
    // Weapons are shown by their panel's Init.
    if (goods_ != ShopGoods::Skin) return;
    isOwned = Owned();
    // Before the first draw the saved skin 0 is not owned: nothing is worn yet.
    if (isOwned && id == Current() && panelShopController != nullptr) MarkCurrent(*panelShopController);
    RefreshItem();
}

// The prefix keeps the counts apart: weapon 2 and skin 2 share an id but not a saved count.
std::string PanelShopOffer::VideoKey() const {
    return ShopText::With(goods_ == ShopGoods::Weapon ? "Bullet" : "Skin", id);
}

// The id must be set before anything else is asked, since ownership, the current mark and the
// video key all depend on it.
void PanelShopOffer::Init(PanelShopMenuController& owner, int goodsId) {
    panelShopController = &owner;
    id = goodsId;
    if (id == Current()) MarkCurrent(owner);
    isOwned = Owned();
    RefreshItem();
}

// Also settles a count that already reaches the price: with 3 of 3 videos saved but the entry not
// owned, it takes ownership and runs once more. The second pass finds isOwned set and stops there.
// Entries without a video button return before this check.
void PanelShopOffer::RefreshItem() {
    Show(buttonUse, isOwned && id != Current());
    Show(buttonBuy, !isOwned);
    Show(buttonDailyLogin, !isOwned);
    if (buttonVideo == nullptr) return;
    Show(buttonVideo, !isOwned);
    const int watched = DataManager::GetNumberVideo(VideoKey());
    if (textNumberVideo != nullptr) textNumberVideo->text = ShopText::Progress(watched, numberVideo);
    if (!isOwned && watched >= numberVideo) {
        Own();
        RefreshItem();
    }
}

// Having exactly the price is enough: 500 coins buy an entry of 500 and leave 0.
void PanelShopOffer::OnClickBuy() {
    // What is owned is never paid for twice, whatever taps reach a stale button.
    if (isOwned || GameData::coin < numberCoin) return;
    GameData::coin -= numberCoin;
    GameData::SaveCoin();
    if (panelShopController != nullptr) panelShopController->UpdateCoin();
    Own();
    RefreshItem();
}

// The result can arrive after the shop is gone, so both callbacks test the handle before they
// touch this object.
void PanelShopOffer::OnClickVideo() {
    const engine::ObjectHandle self = gameObject().handle();
    Context::ShowVideoAds(
        ShopText::With(goods_ == ShopGoods::Weapon ? "shop_bullet_" : "shop_character_", id),
        [self, this] {
            if (self.IsAlive()) OnVideoCompleted();
        },
        [self, this] {
            if (self.IsAlive()) OnVideoFailed();
        });
}

// With numberVideo at 3 and 2 saved, this video stores 3 and unlocks the entry. If the entry
// became owned while the video ran, the count is left alone.
void PanelShopOffer::OnVideoCompleted() {
    if (!isOwned) {
        const int watched = DataManager::GetNumberVideo(VideoKey()) + 1;
        DataManager::SetNumberVideo(VideoKey(), watched);
        if (watched >= numberVideo) Own();
    }
    RefreshItem();
}

// The saved count stays as it was; just the banner is asked for again.
void PanelShopOffer::OnVideoFailed() {
    if (AdsManager::instance != nullptr) AdsManager::instance->ShowBanner();
}

void PanelShopOffer::OnClickUse() {
    // Only what is owned may become the current weapon or the worn skin.
    if (!isOwned) {
        if (goods_ == ShopGoods::Weapon) {
            engine::Log::Error("PanelShopOffer: weapon ", id, " is not owned and cannot be used");
        } else {
            engine::Log::Error("PanelShopOffer: skin ", id, " is not owned and cannot be worn");
        }
        return;
    }
    // Saved first: the worn skin's head on the world-start panel is drawn from the save.
    SetCurrent();
    // No refresh is needed, because the owner's call to ActiveItem hides Use and shows the mark.
    if (panelShopController != nullptr) MarkCurrent(*panelShopController);
}

// Passing false shows Use without checking ownership, so it suits an entry that was current until
// now, not a locked one.
void PanelShopOffer::ActiveItem(bool isActive) {
    Show(buttonUse, !isActive);
    if (objectCheck != nullptr) objectCheck->SetActive(isActive);
}

void PanelShopOffer::OnClickDailyLogin() {
    // The calendar opens from the menu's shop only.
    if (panelShopController != nullptr && !panelShopController->isShopIngame)
        panelShopController->ShowPanelDailyLogin();
}

}  // namespace game
