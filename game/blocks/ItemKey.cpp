/*
 * Plays out the key's whole ending inside one trigger callback, at the first contact with an
 * object that carries a CharacterController. The scene's hooks are optional: an unset one is
 * passed over and the remaining steps still run.
 */
#include "game/blocks/ItemKey.h"

#include "game/gameplay/SoundController.h"
#include "game/player/CharacterController.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/render/SpriteRenderer.h"

namespace game {

void ItemKey::OnTriggerEnter2D(engine::Collider2D& other) {
    // Only the hero's own object counts, not its head box or detectors.
    CharacterController* hero = other.gameObject().GetComponent<CharacterController>();
    // The flag stays set after the first touch, so a second contact cannot call the hooks again.
    if (hero == nullptr || isActive) return;
    if (spriteRenderer != nullptr) spriteRenderer->SetSprite(spriteActive);
    if (killBoss) {
        killBoss();
    } else {
        engine::Log::Error("ItemKey: no boss is connected; the key finishes none");
    }
    hero->isAutoMove = true;
    hero->isSaving = true;
    isActive = true;
    if (auto* box = gameObject().GetComponent<engine::BoxCollider2D>()) box->SetEnabled(false);
    if (showPanelEndWorld) {
        showPanelEndWorld();
    } else {
        engine::Log::Error("ItemKey: no end-of-world panel is connected");
    }
    // Tested before the call because calling an empty std::function throws.
    if (isLastKey && isLastKey()) {
        SoundController::Jingle(&SoundController::soundEndGame);
    } else {
        SoundController::Play(&SoundController::soundItem);
    }
}

}  // namespace game
