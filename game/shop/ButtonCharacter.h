// One skin of the character shop: the skin's head on a button, with a lock while the skin
// is not owned, an in-use mark and a preview mark. Spawned by the character shop, which
// places it in its list and owns it for the scene's lifetime.
#pragma once

#include "platform/engine/Component.h"

namespace engine {
class Button;
class GameObject;
class Image;
}  // namespace engine

namespace game {

class PanelCharacterShop;
struct CharacterSkin;

class ButtonCharacter final : public engine::Component {
public:
    engine::Image* imageHead = nullptr;
    engine::Button* button = nullptr;
    engine::GameObject* objectLock = nullptr;
    engine::GameObject* objectSelected = nullptr;  // the skin in use
    engine::GameObject* objectChoose = nullptr;    // the skin being previewed
    PanelCharacterShop* controller = nullptr;
    const CharacterSkin* skin = nullptr;  // in the controller's catalogue

    void SetData(const CharacterSkin& shownSkin, PanelCharacterShop& owner);
    void RefreshData();
    void OnClickButton();

protected:
    void Awake() override;
};

}  // namespace game
