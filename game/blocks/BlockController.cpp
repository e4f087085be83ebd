/*
 * Drives a block from a head contact through its bump to its used or broken state. OnHit counts
 * the hit and starts the bump, Update moves the block and releases the item at the turn, and
 * EndBump puts it back and applies the used look. The shared state is numberHitLeft, isMove,
 * direction and timeMove, which Reset restores whenever the block is enabled.
 */
#include "game/blocks/BlockController.h"

#include "game/blocks/ItemSpawnController.h"
#include "game/data/GameData.h"
#include "game/data/TextRules.h"
#include "game/gameplay/GamePlayController.h"
#include "game/gameplay/SoundController.h"
#include "game/level/GameLayers.h"
#include "game/player/CharacterController.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Log.h"
#include "platform/engine/ObjectPool.h"
#include "platform/render/SpriteRenderer.h"

namespace game {

// A substring test: "2_3" contains "_3" and is light, while "2_4" matches neither and is dark.
bool BlockController::IsLightTheme(const std::string& world) {
    return TextRules::Contains(world, "_1") || TextRules::Contains(world, "_3");
}

void BlockController::Awake() {
    spriteRenderer_ = gameObject().GetComponent<engine::SpriteRenderer>();
    if (boxCollider2D == nullptr) boxCollider2D = gameObject().GetComponent<engine::BoxCollider2D>();
}

void BlockController::Reset() {
    numberHitLeft = static_cast<float>(numberHit);
    timeMove = 0.0f;
    isMove = false;
    startPosition = transform().position();
    isSetup = false;
    if (boxCollider2D != nullptr) boxCollider2D->SetEnabled(true);
    if (IsLightTheme(GameData::world)) {
        ShowSprite(spriteMapLight);
        effectDestroy = effectDestroyLight;
    } else {
        ShowSprite(spriteMapDark);
        effectDestroy = effectDestroyDark;
    }
}

void BlockController::Update() {
    // The pool enables a block before the builder puts it in place: the rest position is
    // where it is in its first frame.
    if (!isSetup) {
        startPosition = transform().position();
        isSetup = true;
    }
    if (!isMove) return;
    // With the default 0.07 s and frames of 0.02 s, the block rises for four frames until timeMove
    // is about -0.01, turns on the fifth without moving, falls for four more and ends the bump on
    // the ninth.
    if (timeMove > 0.0f) {
        const float step = engine().time().deltaTime();
        timeMove -= step;
        transform().Translate(vectorMove * (step * static_cast<float>(direction)));
    } else if (direction == 1) {
        direction = -1;
        timeMove = timeMoveDefault;
        // Runs once per bump, at the turn, so a box with numberHit 3 and an item releases three in
        // all.
        if (type != Item::NONE) ReleaseItem(transform().position() + kReleaseOffset);
    } else {
        EndBump();
    }
}

void BlockController::EndBump() {
    isMove = false;
    if (boxCollider2D != nullptr) boxCollider2D->SetEnabled(true);
    // Uneven frame times can make the way down longer or shorter than the way up, so the block is
    // set to its rest position exactly; otherwise the difference would add up over several bumps.
    transform().SetPosition(startPosition);
    if (numberHitLeft > 0.0f) return;
    // The picture changes before the layer lookup, so a block with an unknown layer name still
    // looks used.
    ShowSprite(spriteAfterHit);
    const int layer = engine::Layers::NameToLayer(layerAfterHit);
    if (layer < 0) {
        engine::Log::Error("BlockController on \"", gameObject().name(), "\": no layer named \"", layerAfterHit,
                           "\"; the used block keeps its layer");
        return;
    }
    gameObject().SetLayer(layer);
}

void BlockController::OnHit(engine::Collider2D& other) {
    engine::GameObject& head = other.gameObject();
    if (head.layer() != GameLayers::kPlayerHead || head.CompareTag(kHeadDisabledTag)) return;
    CharacterController* hero = head.GetComponentInParent<CharacterController>();
    if (hero == nullptr) {
        engine::Log::Debug("BlockController: a head box without a hero touched \"", gameObject().name(), "\"");
        return;
    }
    // Remembered because the item is chosen later, at the top of the bump, when this contact is no
    // longer at hand.
    characterController = hero;
    // Stay contacts keep arriving while the head touches the block; ignoring them during a bump
    // keeps one knock from using up several hits.
    if (numberHitLeft > 0.0f && !isMove) {
        SpawnEffect(effectOnTop);
        hero->SetVelocity(kHeroBounce.x, kHeroBounce.y);
        // Tags the head "Disable" at once: a second block touched in the same step is not hit.
        hero->HideHeadBox();
        // With one hit left, a box bumps and drops to 0, and EndBump later shows it used. A plain
        // brick under a small hero bumps and stays at 1. Under a bigger hero it drops to 0 without
        // a bump and breaks at the end of this same call.
        if (!canBeBreak) {
            StartBump();
            numberHitLeft -= 1.0f;
        } else if (hero->currentState == PlayerState::NORMAL) {
            // A small hero only shakes a brick; a plain brick does not even count the hit.
            StartBump();
            if (type != Item::NONE) numberHitLeft -= 1.0f;
        } else {
            numberHitLeft -= 1.0f;
        }
    }
    if (canBeBreak && numberHitLeft <= 0.0f) Break();
}

void BlockController::StartBump() {
    isMove = true;
    direction = 1;
    timeMove = timeMoveDefault;
}

// The brick is only switched off; enabling it again would run Reset and bring it back whole.
void BlockController::Break() {
    SpawnEffect(effectDestroy);
    gameObject().SetActive(false);
    SoundController::Play(&SoundController::soundBreak);
}

// Reads the hero's state at release, not at the hit, so a change of state during the rise decides
// the item. With no hero recorded the mushroom is given; kinds other than these two pass through
// unchanged.
Item BlockController::ItemFor(Item released) const {
    if (released != Item::MUSHROOM && released != Item::BULLET) return released;
    const bool small = characterController == nullptr || characterController->currentState == PlayerState::NORMAL;
    return small ? Item::MUSHROOM : Item::BULLET;
}

// Without a spawner the item is lost, but the bump goes on and the hit stays spent.
void BlockController::ReleaseItem(engine::Vector3 position) {
    const GamePlayController* gameplay = GamePlayController::instance;
    if (gameplay == nullptr || gameplay->itemSpawnController == nullptr) {
        engine::Log::Error("BlockController on \"", gameObject().name(), "\": no item spawner in the scene; item ",
                           ItemName(type), " is not released");
        return;
    }
    gameplay->itemSpawnController->SpawnItem(ItemFor(type), position);
}

void BlockController::ShowSprite(const std::string& sprite) {
    // Looked up here as well as in Awake, so Reset can set a picture even if Awake has not stored
    // the renderer yet.
    if (spriteRenderer_ == nullptr) spriteRenderer_ = gameObject().GetComponent<engine::SpriteRenderer>();
    if (spriteRenderer_ != nullptr) spriteRenderer_->SetSprite(sprite);
}

void BlockController::SpawnEffect(const std::string& path) {
    if (path.empty()) return;
    engine().pool().Spawn(path, transform().position(), engine::Quaternion::Identity());
}

}  // namespace game
