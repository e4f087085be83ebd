/*
 * Keeps a placed coin's picture in step with the scene's model coin and handles its collection. A
 * hero's touch and a knocked block both end in OnItemActive, which deactivates the coin.
 */
#include "game/blocks/ItemCoin.h"

#include "game/gameplay/GamePlayController.h"
#include "game/gameplay/SoundController.h"
#include "game/player/CharacterController.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectPool.h"
#include "platform/engine/Transform.h"
#include "platform/render/SpriteRenderer.h"

namespace game {

void ItemCoin::Update() {
    if (ReturnIfOutOfField()) return;
    const GamePlayController* gameplay = GamePlayController::instance;
    if (spriteRenderer == nullptr || gameplay == nullptr || gameplay->coinModel == nullptr) return;
    const engine::SpriteRenderer& model = *gameplay->coinModel;
    // The coin's own stamp is compared too, so a picture changed by other code is also put right.
    if (model.spriteStamp() != takenModelStamp_ || spriteRenderer->spriteStamp() != takenOwnStamp_) {
        if (spriteRenderer->sprite() != model.sprite()) spriteRenderer->SetSprite(model.sprite());
        takenModelStamp_ = model.spriteStamp();
        // Read after SetSprite, so that the coin's own change is not taken for a foreign one next
        // frame.
        takenOwnStamp_ = spriteRenderer->spriteStamp();
    }
    // The turn's last frame is the first turn mirrored, by the model's flip or its scale.
    spriteRenderer->flipX = model.flipX != (model.transform().localScale().x < 0.0f);
}

void ItemCoin::GotHit(engine::Collider2D& other) {
    // The base handling may already have collected the coin; the active check below then stops the
    // same contact from counting it twice.
    BaseItem::GotHit(other);
    // A block knocked from below collects what rests on it, for the hero who knocked it.
    if (other.gameObject().CompareTag(kEffectBlockTag) && gameObject().activeInHierarchy()) {
        const GamePlayController* gameplay = GamePlayController::instance;
        // With no hero the coin still sounds and disappears, but nothing is counted.
        OnItemActive(gameplay != nullptr ? gameplay->characterController : nullptr);
    }
}

void ItemCoin::OnItemActive(CharacterController* hero) {
    SoundController::Play(&SoundController::soundCoin);
    if (hero != nullptr) hero->ActiveItemCoin();
    gameObject().SetActive(false);
    if (!effectEatCoin.empty()) {
        engine().pool().Spawn(effectEatCoin, transform().position(), engine::Quaternion::Identity());
    }
}

}  // namespace game
