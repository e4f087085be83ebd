/*
 * Keeps one level square in step with its level. SetState stores the id and lock state, redraws
 * the square, then either reports itself to the map as the choice or drops its mark. A tap and the
 * square whose id equals currentMap take the same route, through OnClickButtonWorld to
 * PanelSelectMap::SelectMap.
 */
#include "game/menus/PanelWorldController.h"

#include "game/data/DataManager.h"
#include "game/menus/PanelSelectMap.h"
#include "game/player/CharacterSkinManager.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace game {

void PanelWorldController::Awake() {
    if (buttonWorld != nullptr) buttonWorld->AddListener([this] { OnClickButtonWorld(); });
}

void PanelWorldController::SetState(const std::string& worldId, bool unlocked) {
    // Both fields are stored before anything else, because OnClickButtonWorld, called below for
    // the current map, reads them to decide and to pass the id on.
    world = worldId;
    isUnlock = unlocked;
    if (characterObj != nullptr && panelSelectMap != nullptr && panelSelectMap->characterSkinManager != nullptr) {
        if (const CharacterSkin* skin = panelSelectMap->characterSkinManager->SkinAt(DataManager::CurrentSkin())) {
            characterObj->sprite = skin->setNormal.head;
        }
    }
    if (lockObj != nullptr) lockObj->SetActive(!isUnlock);
    if (imageSquare != nullptr) imageSquare->sprite = isUnlock ? spriteUnlock : spriteLock;
    if (panelSelectMap != nullptr && world == panelSelectMap->currentMap) {
        OnClickButtonWorld();
    } else {
        SetSelectMap(false);
    }
}

void PanelWorldController::OnClickButtonWorld() {
    if (!isUnlock || panelSelectMap == nullptr) return;
    panelSelectMap->SelectMap(this, world);
}

void PanelWorldController::SetSelectMap(bool selected) {
    isSelected = selected;
    if (characterObj != nullptr) characterObj->gameObject().SetActive(isSelected);
}

}  // namespace game
