// Shows a skin on a hero preview of the menus (first-character scene, character shop,
// free-character offer): the six part renderers get one of the skin's sprite sets, normally
// the small one. A component on the preview; the renderers are its parts.
#pragma once

#include "platform/engine/Component.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

struct CharacterSkin;
struct CharacterCustomSet;

class CharacterCustom final : public engine::Component {
public:
    engine::SpriteRenderer* body = nullptr;
    engine::SpriteRenderer* head = nullptr;
    engine::SpriteRenderer* legL = nullptr;
    engine::SpriteRenderer* legR = nullptr;
    engine::SpriteRenderer* handL = nullptr;
    engine::SpriteRenderer* handR = nullptr;

    // The skin's small set.
    void SetSkin(const CharacterSkin& skin);
    // The set by index: 2 the firing set, 1 the big set, anything else the small set.
    void SetSkin(const CharacterSkin& skin, int index);

private:
    void Show(const CharacterCustomSet& set);
};

}  // namespace game
