/*
 * Ties one shop slot to a skin and passes its clicks on to the shop, which does the selecting.
 */
#include "game/shop/ButtonCharacter.h"

#include "game/data/DataManager.h"
#include "game/player/CharacterSkin.h"
#include "game/shop/PanelCharacterShop.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace game {

void ButtonCharacter::Awake() {
    if (button != nullptr) button->AddListener([this] { OnClickButton(); });
}

void ButtonCharacter::SetData(const CharacterSkin& shownSkin, PanelCharacterShop& owner) {
    // Both are kept as pointers, so the skin and the shop must outlive the button's use of them.
    skin = &shownSkin;
    controller = &owner;
    if (imageHead != nullptr) imageHead->sprite = shownSkin.setNormal.head;
    RefreshData();
}

void ButtonCharacter::RefreshData() {
    // Ownership is looked up on each call, so this has to run again after a skin is gained.
    if (objectLock != nullptr && skin != nullptr) objectLock->SetActive(!DataManager::HasSkin(skin->id));
}

void ButtonCharacter::OnClickButton() {
    if (controller != nullptr) controller->SelectCharacter(*this);
}

}  // namespace game
