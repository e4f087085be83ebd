// The controller of the "FirstCharacter" scene, shown the first time the player presses Play:
// the preview flips through random skins every half second until Random draws one, gives it
// to the player, puts it in use and plays the reveal ("Show"); Play Now then starts the game.
#pragma once

#include "platform/engine/Component.h"

namespace engine {
class Animator;
class Button;
}  // namespace engine

namespace game {

class CharacterCustom;
class CharacterSkinManager;

class FirstCharacterScene final : public engine::Component {
public:
    static constexpr float kFlipInterval = 0.5f;  // scaled seconds each skin of the flipping stays
    static constexpr const char* kShowState = "Show";

    CharacterCustom* characterCustom = nullptr;
    CharacterSkinManager* characterSkinManager = nullptr;
    engine::Animator* anim = nullptr;
    engine::Button* buttonRandom = nullptr;
    engine::Button* buttonPlayNow = nullptr;
    float timeOut = 0.0f;
    bool hasRandom = false;

    void OnClickRandom();
    void OnClickPlayNow();

protected:
    void Start() override;
    void Update() override;

private:
    // The catalogue's size, or 0 (logged) when there is no catalogue or it is empty.
    int CatalogueSize() const;
};

}  // namespace game
