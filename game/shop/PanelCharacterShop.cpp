/*
 * Turns the skin catalogue into a grid of buttons, tracks which skins are still for sale and
 * drives the preview figure. Init fills the lists on creation. Each opening goes through OnEnable
 * to Refresh, which first drops skins gained elsewhere and then selects the worn one.
 * SelectCharacter is where a choice becomes a preview, and where an owned skin is also put in use
 * through OnClickUse. Ownership and the worn skin live in DataManager; listCharacter is only a
 * local copy of what is left, so it is filtered again before every purchase. Update counts down
 * and moves the preview to its next look.
 */
#include "game/shop/PanelCharacterShop.h"

#include <algorithm>
#include <string>

#include "game/data/DataManager.h"
#include "game/data/GameData.h"
#include "game/menus/ConfirmPopup.h"
#include "game/player/CharacterCustom.h"
#include "game/player/CharacterSkin.h"
#include "game/player/CharacterSkinManager.h"
#include "game/shop/ButtonCharacter.h"
#include "game/shop/ShopText.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace game {
namespace {

// A null object is skipped, so callers can pass optional layout parts without a check of their
// own.
void Show(engine::GameObject* object, bool shown) {
    if (object != nullptr) object->SetActive(shown);
}

}  // namespace

void PanelCharacterShop::Awake() {
    if (buttonBuy != nullptr) buttonBuy->AddListener([this] { OnClickBuy(); });
    if (buttonClose != nullptr) buttonClose->AddListener([this] { OnClickClose(); });
    if (buttonClosePanelUnlock != nullptr) buttonClosePanelUnlock->AddListener([this] { OnClickCloseUnlock(); });
    // This class writes the price label only here, so a priceCoin changed after Awake would be
    // charged but not shown.
    if (textPrice != nullptr) textPrice->text = ShopText::Counter(priceCoin);
    Init();
}

void PanelCharacterShop::OnEnable() {
    UpdateCoinLabel();
    Refresh();
}

void PanelCharacterShop::UpdateCoinLabel() {
    if (textNumberGem != nullptr) textNumberGem->text = ShopText::Counter(GameData::coin);
}

// Empties the three containers first, so a second call does not list a skin twice. Without a
// catalogue they stay empty, which also hides the buy button at the end.
void PanelCharacterShop::Init() {
    buttonCharacters.clear();
    listCharacter.clear();
    dictButtonCharacter.clear();
    if (characterSkinManager == nullptr) {
        engine::Log::Error("PanelCharacterShop ", gameObject().name(), ": no skin catalogue; the shop is empty");
    } else {
        const int current = DataManager::CurrentSkin();
        for (const CharacterSkin& skin : characterSkinManager->characterSkin) {
            engine::GameObject* spawned = engine().pool().Spawn(buttonCharacterTemplate);
            ButtonCharacter* button = spawned != nullptr ? spawned->GetComponent<ButtonCharacter>() : nullptr;
            // The check comes before any list is touched: a skin without a button enters neither
            // the grid nor listCharacter, so the random purchase cannot pick it. An object that
            // lacks the component goes back to the pool.
            if (button == nullptr) {
                engine::Log::Error("PanelCharacterShop: template \"", buttonCharacterTemplate,
                                   "\" gives no skin button; skin ", skin.id, " is left out");
                if (spawned != nullptr) engine().pool().Return(*spawned);
                continue;
            }
            buttonCharacters.push_back(button);
            // If an id occurs twice in the catalogue, try_emplace keeps the first button for it,
            // while buttonCharacters holds both.
            dictButtonCharacter.try_emplace(skin.id, button);
            if (!DataManager::HasSkin(skin.id)) listCharacter.push_back(skin.id);
            if (buttonContainer != nullptr) spawned->transform().SetParent(&buttonContainer->transform(), false);
            // Set after the parent, because local values count from it, and a pooled object may
            // still carry the position and scale of an earlier use.
            spawned->transform().SetLocalPosition({0, 0, 0});
            spawned->transform().SetLocalScale({1, 1, 1});
            button->SetData(skin, *this);
            // Remembered so that OnClickUse knows which button must lose its "in use" mark when
            // another skin is worn.
            if (skin.id == current) selectedButtonCharacter = button;
        }
    }
    if (buttonBuy != nullptr) buttonBuy->gameObject().SetActive(!listCharacter.empty());
}

// Filters in place and keeps the catalogue order. With 2, 5 and 7 left and 5 gained elsewhere, 2
// and 7 remain; once nothing remains the buy button disappears.
void PanelCharacterShop::DropOwnedSkins() {
    std::erase_if(listCharacter, [](int id) { return DataManager::HasSkin(id); });
    if (buttonBuy != nullptr) buttonBuy->gameObject().SetActive(!listCharacter.empty());
}

void PanelCharacterShop::Refresh() {
    // Skins also come from the first draw and the daily login: what they gave is neither
    // locked here nor sold again.
    DropOwnedSkins();
    for (ButtonCharacter* button : buttonCharacters) button->RefreshData();
    // Read once for the whole loop. A button without a skin never matches. If the saved id has no
    // button, worn stays null and the earlier selection and preview are left alone.
    const int current = DataManager::CurrentSkin();
    ButtonCharacter* worn = nullptr;
    for (ButtonCharacter* button : buttonCharacters) {
        const bool isWorn = button->skin != nullptr && button->skin->id == current;
        Show(button->objectSelected, isWorn);
        Show(button->objectChoose, isWorn);
        if (isWorn && worn == nullptr) worn = button;
    }
    // Selecting the worn button restarts its preview and, if the skin is owned, passes through
    // OnClickUse, which brings selectedButtonCharacter up to date.
    if (worn != nullptr) SelectCharacter(*worn);
}

void PanelCharacterShop::SelectCharacter(ButtonCharacter& button) {
    // The old mark is hidden before the new one is shown. In the other order, tapping the same
    // button twice would leave it unmarked.
    if (currentButtonCharacter != nullptr) Show(currentButtonCharacter->objectChoose, false);
    currentButtonCharacter = &button;
    Show(button.objectChoose, true);
    if (button.skin == nullptr) return;
    // Tapping an owned skin puts it in use at once; a locked one is only previewed.
    if (DataManager::HasSkin(button.skin->id)) OnClickUse();
    // ChangeSkin reads currentSkin for each later look, so it has to change together with the
    // figure.
    currentSkin = button.skin;
    SetPreviewData(*button.skin);
}

// Acts on currentButtonCharacter, so SelectCharacter must set that before calling. It checks
// ownership itself because it is public and writes the saved skin.
void PanelCharacterShop::OnClickUse() {
    if (currentButtonCharacter == nullptr || currentButtonCharacter->skin == nullptr) return;
    if (!DataManager::HasSkin(currentButtonCharacter->skin->id)) {
        engine::Log::Error("PanelCharacterShop: skin ", currentButtonCharacter->skin->id, " is not owned");
        return;
    }
    // Hide first, then show: when the worn skin is chosen again both pointers name the same
    // button, and it must end up marked.
    if (selectedButtonCharacter != nullptr) Show(selectedButtonCharacter->objectSelected, false);
    DataManager::SetCurrentSkin(currentButtonCharacter->skin->id);
    Show(currentButtonCharacter->objectSelected, true);
    selectedButtonCharacter = currentButtonCharacter;
}

void PanelCharacterShop::OnClickBuy() {
    // Coins equal to the price are enough: 100 coins buy at a price of 100, 99 open the popup.
    if (GameData::coin < priceCoin) {
        ConfirmPopup::Init(engine()).ShowConfirmBox("Not enough coins", "Get more coins to continue");
        return;
    }
    // Every skin owned: the buy button is hidden, and a stale tap buys nothing.
    DropOwnedSkins();
    if (listCharacter.empty()) return;
    // k is used as an index, so it must lie between 0 and size - 1. An empty list has no such
    // index, which is why the check above comes first.
    const int k = engine().random().Range(0, static_cast<int>(listCharacter.size()));
    const int id = listCharacter[static_cast<std::size_t>(k)];
    // The id was copied out beforehand, since erasing shifts the later entries down onto position
    // k.
    listCharacter.erase(listCharacter.begin() + k);
    // The count test keeps operator[] from inserting a null button for an unknown id. The purchase
    // itself goes on without a button.
    ButtonCharacter* button = dictButtonCharacter.count(id) != 0 ? dictButtonCharacter[id] : nullptr;
    // Not owned yet: the tap previews the skin without putting it in use.
    if (button != nullptr) button->OnClickButton();
    if (buttonBuy != nullptr) buttonBuy->gameObject().SetActive(!listCharacter.empty());
    GameData::coin -= priceCoin;
    GameData::SaveCoin();
    UpdateCoinLabel();
    DataManager::OwnSkin(id);
    if (button != nullptr) {
        button->RefreshData();
        Show(button->objectSelected, true);
    }
    Show(panelUnlockCharacter, true);
}

// Only hides the panel. Buttons and lists stay as they are, and the next OnEnable brings them up
// to date.
void PanelCharacterShop::OnClickClose() { gameObject().SetActive(false); }

void PanelCharacterShop::OnClickCloseUnlock() { Show(panelUnlockCharacter, false); }

// Restarts the cycle, so a newly chosen skin gets its full three seconds instead of the remainder
// of the previous one.
void PanelCharacterShop::SetPreviewData(const CharacterSkin& skin) {
    if (characterCustom != nullptr) characterCustom->SetSkin(skin);
    timeOut = kPreviewLookTime;
    skinIndex = 0;
}

void PanelCharacterShop::Update() {
    // The test comes before the subtraction, so the look changes one frame after time runs out:
    // 0.01 s left minus a 0.02 s frame gives -0.01, and the next frame calls ChangeSkin.
    if (timeOut > 0.0f) {
        timeOut -= engine().time().deltaTime();
    } else {
        ChangeSkin();
    }
}

void PanelCharacterShop::ChangeSkin() {
    if (animator != nullptr) animator->SetTrigger("Transform");
    // Runs 0, 1, 2 and back to 0, as (2 + 1) % 3 is 0. Index and timer advance even without a
    // figure or a chosen skin, so Update does not call this on every frame.
    skinIndex = (skinIndex + 1) % kLookCount;
    if (characterCustom != nullptr && currentSkin != nullptr) characterCustom->SetSkin(*currentSkin, skinIndex);
    timeOut = kPreviewLookTime;
}

}  // namespace game
