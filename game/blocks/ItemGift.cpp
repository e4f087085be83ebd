/*
 * Runs a gift that starts moving when touched and offers a video when tapped. Touch and tap are
 * independent: a trigger contact switches on the movement component once, while Update looks for a
 * pointer press on the gift. A permitted tap starts the video, and its completion hides the gift
 * and opens the panel.
 */
#include "game/blocks/ItemGift.h"

#include "game/gameplay/GamePlayController.h"
#include "game/kinematics/BaseObjectController.h"
#include "game/player/CharacterController.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/input/Input.h"
#include "platform/render/Graphics.h"

namespace game {

void ItemGift::OnTriggerEnter2D(engine::Collider2D& /*other*/) { Touched(); }
void ItemGift::OnTriggerStay2D(engine::Collider2D& /*other*/) { Touched(); }

void ItemGift::Touched() {
    // Enter and stay both arrive here, so the flag keeps repeated contacts from switching the
    // movement on again.
    if (isActive) return;
    isActive = true;
    if (baseObjectController != nullptr) {
        baseObjectController->isUsingPhysics = true;
        baseObjectController->SetEnabled(true);
    }
}

void ItemGift::Update() {
    if (TapLandsOnGift()) OnTap();
}

bool ItemGift::TapLandsOnGift() const {
    engine::Graphics& graphics = engine::Graphics::Of(engine());
    if (graphics.mainCamera() == nullptr) return false;
    for (const engine::PointerEvent& event : engine::Input::Of(engine()).pointerEvents()) {
        if (event.phase != engine::PointerPhase::Down) continue;
        const engine::Vector2 world = graphics.ScreenToWorld(event.position);
        // All colliders under the point are checked, so the gift takes the tap even when something
        // else overlaps it.
        for (engine::Collider2D* hit : engine().physics().OverlapPoint(world)) {
            if (&hit->gameObject() == &gameObject()) return true;
        }
    }
    return false;
}

void ItemGift::OnTap() {
    const GamePlayController* gameplay = GamePlayController::instance;
    // Taps are ignored during a pause, after the end of the game, and while the hero is dead or
    // moving automatically.
    if (gameplay == nullptr || gameplay->isPause || gameplay->isEndGame) return;
    const CharacterController* hero = gameplay->characterController;
    if (hero != nullptr && (hero->isDie || hero->isAutoMove)) return;
    if (!showVideoAds) {
        engine::Log::Error("ItemGift: no rewarded video is connected; the gift offers nothing");
        return;
    }
    // The callback keeps a handle instead of this object's address, because the handle can be
    // asked later whether the gift still exists.
    const engine::ObjectHandle self = gameObject().handle();
    showVideoAds(
        kVideoReason,
        [self] {
            // The video may finish after the scene has gone.
            engine::GameObject* gift = self.Get();
            if (gift == nullptr) return;
            if (auto* component = gift->GetComponent<ItemGift>()) component->OnVideoFinished();
        },
        nullptr);
}

void ItemGift::OnVideoFinished() {
    // The gift is hidden only here, after the video has finished, so a refused tap leaves it
    // available.
    gameObject().SetActive(false);
    if (showPanelVideoGift) {
        showPanelVideoGift();
    } else {
        engine::Log::Error("ItemGift: no video-gift panel is connected");
    }
}

}  // namespace game
