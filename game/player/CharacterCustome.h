// Dresses the hero of the game scene: shows the worn skin's sprite set for a power state on
// the six part renderers, and has the parts re-placed when the look changes between small
// and big. A component on the hero; the renderers are the hero's parts, the catalogue is the
// game's (not owned).
#pragma once

#include "game/player/CharacterCustomSet.h"
#include "platform/engine/Component.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class CharacterSkinManager;
class HeroPartLayout;
struct CharacterSkin;

class CharacterCustome final : public engine::Component {
public:
    engine::SpriteRenderer* head = nullptr;
    engine::SpriteRenderer* body = nullptr;
    engine::SpriteRenderer* handL = nullptr;
    engine::SpriteRenderer* handR = nullptr;
    engine::SpriteRenderer* legL = nullptr;
    engine::SpriteRenderer* legR = nullptr;
    CharacterSkinManager* characterSkinManager = nullptr;
    const CharacterSkin* currentSkin = nullptr;
    CharacterCustomSet currentSet;
    // Places the parts for the look; may be absent (the sprites change, the pose does not).
    HeroPartLayout* partLayout = nullptr;

    // state is a PlayerState value; any other value keeps the set shown now.
    void ChangeCustom(int state);
};

}  // namespace game
