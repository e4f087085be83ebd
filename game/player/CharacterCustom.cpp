/*
 * Maps a skin and an optional index to one of its three sprite sets and puts that set on the six
 * part renderers, with one sprite serving both hands and one both legs.
 */
#include "game/player/CharacterCustom.h"

#include "game/player/CharacterSkin.h"
#include "platform/render/SpriteRenderer.h"

namespace game {
namespace {

// An unset renderer is skipped and the other parts still change.
void Put(engine::SpriteRenderer* renderer, const std::string& sprite) {
    if (renderer != nullptr) renderer->SetSprite(sprite);
}

}  // namespace

void CharacterCustom::SetSkin(const CharacterSkin& skin) { Show(skin.setNormal); }

void CharacterCustom::SetSkin(const CharacterSkin& skin, int index) {
    if (index == 2) {
        Show(skin.setSpecial);
    } else if (index == 1) {
        Show(skin.setBig);
    } else {
        Show(skin.setNormal);
    }
}

void CharacterCustom::Show(const CharacterCustomSet& set) {
    Put(body, set.body);
    Put(head, set.head);
    Put(legL, set.leg);
    Put(legR, set.leg);
    Put(handL, set.hand);
    Put(handR, set.hand);
}

}  // namespace game
