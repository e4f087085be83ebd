/*
 * Shows the player's stock and passes changes on to the level's display when the shop is open
 * inside a level. Init gives each entry a pointer back to this panel, through which the entries
 * call the Update methods after they change a stored number. These methods take no amount: they
 * read the stored value again, so the caller must change it first. Closing also resumes the game,
 * except for the start shop.
 */
#include "game/shop/PanelShopController.h"

#include <string>

#include "game/data/DataManager.h"
#include "game/data/GameData.h"
#include "game/gameplay/GamePlayController.h"
#include "game/shop/PanelShopItem.h"
#include "game/shop/ShopText.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace game {
namespace {

void SetCounter(engine::Text* label, int value) {
    if (label != nullptr) label->text = ShopText::Counter(value);
}

}  // namespace

void PanelShopController::Awake() { Init(); }

void PanelShopController::Init() {
    if (buttonClose != nullptr) buttonClose->AddListener([this] { OnClickClose(); });
    for (PanelShopItem* item : panelShopItem) {
        if (item == nullptr) continue;
        // The owner must be set before RefreshItem, which returns at once without one. Empty slots
        // in the list are skipped.
        item->panelShopController = this;
        item->RefreshItem();
    }
}

// Stock can change while the panel is closed, so all four labels are read again on each opening.
void PanelShopController::OnEnable() {
    UpdateCoin();
    UpdateLive();
    UpdateBullet();
    UpdateMushroom();
}

void PanelShopController::UpdateCoin() {
    SetCounter(textCoin, GameData::coin);
    // The level has its own coin display, which would keep the old number if only this label
    // changed. In the menu's shop this step is skipped.
    if (isShopIngame && GamePlayController::instance != nullptr) GamePlayController::instance->UpdateCoin();
}

void PanelShopController::UpdateLive() {
    SetCounter(textLive, GameData::life);
    if (isShopIngame && GamePlayController::instance != nullptr) GamePlayController::instance->UpdateLive();
}

void PanelShopController::UpdateBullet() { SetCounter(textBullet, DataManager::NumberBullet()); }

void PanelShopController::UpdateMushroom() { SetCounter(textMushroom, DataManager::NumberMushroom()); }

void PanelShopController::OnClickClose() {
    gameObject().SetActive(false);
    // The start shop opens over a world that is not running yet; the others undo the pause
    // the HUD's shop button made.
    if (isShopStart) return;
    // The time scale is restored for the menu's shop too, while the pause flag is cleared only in
    // a level that has a controller.
    engine().time().SetTimeScale(1.0f);
    if (isShopIngame && GamePlayController::instance != nullptr) GamePlayController::instance->isPause = false;
}

}  // namespace game
