// The character shop of the main menu: every hero skin as a button with its head, a preview
// of the chosen skin cycling through its three power-up looks, one tap to wear an owned skin,
// and a blind purchase of a random skin not owned yet. The menu scene or the template owns
// the panel; the buttons are spawned once, when the panel is created.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/engine/Component.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace game {

class ButtonCharacter;
class CharacterCustom;
class CharacterSkinManager;
struct CharacterSkin;

class PanelCharacterShop final : public engine::Component {
public:
    static constexpr float kPreviewLookTime = 3.0f;  // seconds of game time each look is shown
    static constexpr int kLookCount = 3;             // normal, big, special

    ButtonCharacter* currentButtonCharacter = nullptr;   // previewed
    ButtonCharacter* selectedButtonCharacter = nullptr;  // in use
    engine::Animator* animator = nullptr;                // may be absent
    CharacterCustom* characterCustom = nullptr;          // the preview figure
    std::string buttonCharacterTemplate;                 // object-pool template of one button
    CharacterSkinManager* characterSkinManager = nullptr;
    std::vector<ButtonCharacter*> buttonCharacters;  // one per catalogue entry, same order
    engine::GameObject* buttonContainer = nullptr;
    engine::Button* buttonBuy = nullptr;
    engine::Button* buttonClose = nullptr;
    engine::Text* textPrice = nullptr;      // "x" + priceCoin
    engine::Text* textNumberGem = nullptr;  // "x" + the player's coins
    std::vector<int> listCharacter;         // skins not owned yet, in catalogue order
    int priceCoin = 0;
    engine::GameObject* panelUnlockCharacter = nullptr;
    engine::Button* buttonClosePanelUnlock = nullptr;
    std::map<int, ButtonCharacter*> dictButtonCharacter;
    float timeOut = 2.0f;  // seconds to the next look of the preview
    int skinIndex = 0;     // look of the preview: 0 normal, 1 big, 2 special
    const CharacterSkin* currentSkin = nullptr;

    void Init();
    void Refresh();
    void SelectCharacter(ButtonCharacter& button);
    void OnClickUse();
    void OnClickBuy();
    void OnClickClose();
    void OnClickCloseUnlock();
    void SetPreviewData(const CharacterSkin& skin);
    void ChangeSkin();

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void UpdateCoinLabel();
    // Takes the skins owned by now out of the random purchase.
    void DropOwnedSkins();
};

}  // namespace game
