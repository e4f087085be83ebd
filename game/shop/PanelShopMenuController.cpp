/*
 * Ties the shop's tabs to their pages and keeps one weapon entry and one skin entry marked as
 * current. Init prepares the entries; afterwards they call ChangeBullet or ChangeCharacter, which
 * move the mark by calling ActiveItem on the old and new entry. Saving the choice is left to the
 * entry.
 */
#include "game/shop/PanelShopMenuController.h"

#include "game/data/DataManager.h"
#include "game/shop/PanelShopOffer.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Toggle.h"

namespace game {
namespace {

// The listener keeps a bare pointer, so the page must live as long as its toggle can fire.
void BindTab(engine::Toggle* toggle, engine::GameObject* page) {
    if (toggle == nullptr || page == nullptr) return;
    toggle->AddListener([page](bool isOn) { page->SetActive(isOn); });
}

}  // namespace

void PanelShopMenuController::Init() {
    PanelShopController::Init();
    for (std::size_t i = 0; i < panelShopBullets.size(); ++i) {
        if (panelShopBullets[i] != nullptr) panelShopBullets[i]->Init(*this, static_cast<int>(i));
    }
    // Skins get no Init call, which would overwrite their layout ids; an owner already set is
    // kept.
    for (PanelShopOffer* skin : panelShopCharacters) {
        if (skin != nullptr && skin->panelShopController == nullptr) skin->panelShopController = this;
    }
    BindTab(toggleItems, panelItems);
    BindTab(toggleBullets, panelBullets);
    BindTab(toggleSkins, panelSkins);
}

void PanelShopMenuController::ChangeBullet(PanelShopOffer& entry) {
    // Clearing comes first, so choosing the current entry again still ends with its mark on.
    if (currentBullet != nullptr) currentBullet->ActiveItem(false);
    currentBullet = &entry;
    currentBullet->ActiveItem(true);
}

void PanelShopMenuController::ChangeCharacter(PanelShopOffer& entry) {
    // The worn mark moves as the current-weapon mark does.
    if (currentCharacter != nullptr && currentCharacter != &entry) currentCharacter->ActiveItem(false);
    currentCharacter = &entry;
    currentCharacter->ActiveItem(true);
    // Only the game scene has a world-start panel showing the worn skin's head.
    if (isShopIngame && setCharacterHead) setCharacterHead();
}

void PanelShopMenuController::ShowPanelDailyLogin() {
    if (panelDailyLogin != nullptr && DataManager::GetFlag(PreferenceKeys::hasPlayGame)) {
        panelDailyLogin->SetActive(true);
    }
}

}  // namespace game
