/*
 * Offers one hero skin for coins or watched videos and lets an owned one be worn. Init or OnEnable
 * loads the saved ownership into hasOwnSkin; purchases and completed videos then update
 * DataManager and that flag together before RefreshItem redraws the buttons. The video count is
 * kept in the save under VideoKey, so progress belongs to the skin id and not to this object. The
 * owning panel is told when coins or the worn skin change.
 */
#include "game/shop/PanelShopCharacter.h"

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

void PanelShopCharacter::Awake() {
    if (buttonUse != nullptr) buttonUse->AddListener([this] { OnClickUse(); });
    if (buttonBuy != nullptr) buttonBuy->AddListener([this] { OnClickBuy(); });
    if (buttonVideo != nullptr) buttonVideo->AddListener([this] { OnClickVideo(); });
    if (buttonDailyLogin != nullptr) buttonDailyLogin->AddListener([this] { OnClickDailyLogin(); });
}

// Reads ownership anew on each opening, since a skin may have been gained elsewhere while the
// entry was hidden. RefreshItem runs after ChangeCharacter, so the buttons end up following
// ownership and the saved skin.
void PanelShopCharacter::OnEnable() {
    hasOwnSkin = DataManager::HasSkin(id);
    // Before the first draw the saved skin 0 is not owned: nothing is worn yet.
    if (hasOwnSkin && id == DataManager::CurrentSkin() && panelShopController != nullptr) {
        panelShopController->ChangeCharacter(*this);
    }
    RefreshItem();
}

std::string PanelShopCharacter::VideoKey() const { return ShopText::With("Skin", id); }

void PanelShopCharacter::Init(PanelShopMenuController& owner, int skinId) {
    panelShopController = &owner;
    // Must precede the lookups below: the comparison, HasSkin and the video key all use the new
    // id.
    id = skinId;
    if (id == DataManager::CurrentSkin()) owner.ChangeCharacter(*this);
    hasOwnSkin = DataManager::HasSkin(id);
    RefreshItem();
}

// Use appears only for an owned skin that is not already worn; the ways to get it appear only
// while it is not owned.
void PanelShopCharacter::RefreshItem() {
    Show(buttonUse, hasOwnSkin && id != DataManager::CurrentSkin());
    Show(buttonBuy, !hasOwnSkin);
    Show(buttonDailyLogin, !hasOwnSkin);
    // Nothing below applies to an entry without a video button, including the unlock by a saved
    // count.
    if (buttonVideo == nullptr) return;
    Show(buttonVideo, !hasOwnSkin);
    const int watched = DataManager::GetNumberVideo(VideoKey());
    if (textNumberVideo != nullptr) textNumberVideo->text = ShopText::Progress(watched, numberVideo);
    // Grants the skin when the saved count already reaches the goal, as 4 does for a numberVideo
    // of 4. Setting hasOwnSkin before the nested call keeps it from entering this branch again,
    // and that call hides the purchase buttons shown above.
    if (!hasOwnSkin && watched >= numberVideo) {
        DataManager::OwnSkin(id);
        hasOwnSkin = true;
        RefreshItem();
    }
}

void PanelShopCharacter::OnClickBuy() {
    // An owned skin is never paid for twice, whatever taps reach a stale button.
    if (hasOwnSkin || GameData::coin < numberCoin) return;
    GameData::coin -= numberCoin;
    GameData::SaveCoin();
    if (panelShopController != nullptr) panelShopController->UpdateCoin();
    DataManager::OwnSkin(id);
    hasOwnSkin = true;
    RefreshItem();
}

void PanelShopCharacter::OnClickVideo() {
    // The handle is copied into both callbacks and checked before this is used, because the panel
    // can be destroyed while the video plays.
    const engine::ObjectHandle self = gameObject().handle();
    Context::ShowVideoAds(
        ShopText::With("shop_character_", id),
        [self, this] {
            if (self.IsAlive()) OnVideoCompleted();
        },
        [self, this] {
            if (self.IsAlive()) OnVideoFailed();
        });
}

void PanelShopCharacter::OnVideoCompleted() {
    // The count moves only while the skin is missing. With numberVideo 2, the first video saves 1
    // and the second saves 2 and grants the skin.
    if (!hasOwnSkin) {
        const int watched = DataManager::GetNumberVideo(VideoKey()) + 1;
        DataManager::SetNumberVideo(VideoKey(), watched);
        if (watched >= numberVideo) {
            DataManager::OwnSkin(id);
            hasOwnSkin = true;
        }
    }
    // Runs in either case, so the progress text and the buttons also follow a video that unlocked
    // nothing yet.
    RefreshItem();
}

void PanelShopCharacter::OnVideoFailed() {
    if (AdsManager::instance != nullptr) AdsManager::instance->ShowBanner();
}

void PanelShopCharacter::OnClickUse() {
    if (!hasOwnSkin) {
        engine::Log::Error("PanelShopCharacter: skin ", id, " is not owned and cannot be worn");
        return;
    }
    // Saved before the owner is told, so a CurrentSkin lookup made during ChangeCharacter gets the
    // new skin.
    DataManager::SetCurrentSkin(id);
    if (panelShopController != nullptr) panelShopController->ChangeCharacter(*this);
}

// Sets the mark and the Use button as opposites; the saved skin is not changed here.
void PanelShopCharacter::ActiveItem(bool isActive) {
    Show(buttonUse, !isActive);
    if (objectCheck != nullptr) objectCheck->SetActive(isActive);
}

void PanelShopCharacter::OnClickDailyLogin() {
    if (panelShopController != nullptr && !panelShopController->isShopIngame)
        panelShopController->ShowPanelDailyLogin();
}

}  // namespace game
