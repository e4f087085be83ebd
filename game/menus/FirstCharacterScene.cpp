/*
 * Flips the preview through random skins on a countdown until the player draws one. Update and
 * OnClickRandom both pick from the same catalogue and do nothing when it is missing or empty. The
 * draw saves the skin through DataManager, starts the reveal and sets hasRandom, which ends the
 * flipping.
 */
#include "game/menus/FirstCharacterScene.h"

#include "game/data/DataManager.h"
#include "game/menus/LoadingSceneManager.h"
#include "game/menus/SceneNames.h"
#include "game/player/CharacterCustom.h"
#include "game/player/CharacterSkinManager.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/ui/Button.h"

namespace game {

void FirstCharacterScene::Start() {
    if (buttonRandom != nullptr) buttonRandom->AddListener([this] { OnClickRandom(); });
    if (buttonPlayNow != nullptr) buttonPlayNow->AddListener([this] { OnClickPlayNow(); });
}

int FirstCharacterScene::CatalogueSize() const {
    if (characterSkinManager == nullptr || characterSkinManager->characterSkin.empty()) {
        engine::Log::Error("FirstCharacterScene: no skin catalogue to draw from");
        return 0;
    }
    return static_cast<int>(characterSkinManager->characterSkin.size());
}

void FirstCharacterScene::Update() {
    if (hasRandom) return;
    // The countdown starts at 0, so the first skin appears on the first update.
    if (timeOut > 0) {
        timeOut -= engine().time().deltaTime();
        return;
    }
    // Restarted before the checks below, so a missing catalogue is logged once per interval and
    // not on every frame.
    timeOut = kFlipInterval;
    const int size = CatalogueSize();
    if (size == 0 || characterCustom == nullptr) return;
    const int position = engine().random().Range(0, size);
    characterCustom->SetSkin(characterSkinManager->characterSkin[static_cast<std::size_t>(position)]);
}

void FirstCharacterScene::OnClickRandom() {
    const int size = CatalogueSize();
    if (size == 0) return;
    // One number is both the catalogue position the flipping uses and the skin id granted:
    // the catalogue lists each skin at the position equal to its id.
    const int id = engine().random().Range(0, size);
    const CharacterSkin* skin = characterSkinManager->GetSkin(id);
    // The preview is optional: without one the drawn skin is still granted and put in use.
    if (skin != nullptr && characterCustom != nullptr) characterCustom->SetSkin(*skin);
    DataManager::OwnSkin(id);
    DataManager::SetRandomSkin(true);
    DataManager::SetCurrentSkin(id);
    if (anim != nullptr) anim->Play(kShowState);
    // From here Update returns at once, so the drawn skin stays on the preview.
    hasRandom = true;
}

void FirstCharacterScene::OnClickPlayNow() { LoadingSceneManager::LoadScene(engine(), SceneNames::MainGame); }

}  // namespace game
