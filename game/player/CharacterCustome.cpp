/*
 * Turns a power state into the sprites the hero wears. The saved skin number is checked for
 * ownership, looked up by position in the catalogue, and the set for the state is copied to
 * currentSet and shown on the six renderers before the parts are placed.
 */
#include "game/player/CharacterCustome.h"

#include <optional>
#include <string>

#include "game/data/DataManager.h"
#include "game/data/GameTypes.h"
#include "game/player/CharacterSkinManager.h"
#include "game/player/HeroPartLayout.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/render/SpriteRenderer.h"

namespace game {
namespace {

// A part without a renderer is skipped, so an incomplete hero still gets its other sprites.
void Show(engine::SpriteRenderer* renderer, const std::string& sprite) {
    if (renderer != nullptr) renderer->SetSprite(sprite);
}

}  // namespace

void CharacterCustome::ChangeCustom(int state) {
    if (characterSkinManager == nullptr) {
        engine::Log::Error("CharacterCustome on '", gameObject().name(),
                           "': no skin catalogue; the hero is not dressed");
        return;
    }
    // The game scene reads "CurrentSkin" as a position in the catalogue.
    int skin = DataManager::CurrentSkin();
    if (skin != 0 && !DataManager::HasSkin(skin)) {
        // Skins are worn only once drawn or bought: a save that says otherwise was changed
        // outside the game.
        engine::Log::Warning("hero: saved \"CurrentSkin\" ", skin, " is not owned; the first skin is worn");
        skin = 0;
    }
    currentSkin = characterSkinManager->SkinAt(skin);
    // Null comes only from an empty catalogue; the sprites on show then stay.
    if (currentSkin == nullptr) return;
    const std::optional<PlayerState> known = PlayerStateFromInt(state);
    // An unknown state matches none of these lines, so currentSet keeps its earlier copy, even if
    // the skin has changed since.
    if (known == PlayerState::NORMAL) currentSet = currentSkin->setNormal;
    if (known == PlayerState::BIG) currentSet = currentSkin->setBig;
    if (known == PlayerState::SPECIAL) currentSet = currentSkin->setSpecial;

    Show(head, currentSet.head);
    Show(body, currentSet.body);
    Show(handR, currentSet.hand);
    Show(handL, currentSet.hand);
    Show(legR, currentSet.leg);
    Show(legL, currentSet.leg);
    if (partLayout != nullptr && known) partLayout->Place(HeroPartLayout::LookOf(*known, partLayout->currentLook()));
}

}  // namespace game
