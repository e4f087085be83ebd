/*
 * Counts a coin on being enabled, then plays a rise and fall and returns to the pool. Later frames
 * only move it, so the count does not depend on the animation finishing.
 */
#include "game/blocks/ItemCoinSpawn.h"

#include "game/gameplay/GamePlayController.h"
#include "game/gameplay/SoundController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/ObjectPool.h"

namespace game {

void ItemCoinSpawn::OnEnable() {
    direction = 1;
    timeMove = timeMoveDefault;
    SoundController::Play(&SoundController::soundCoin);
    if (GamePlayController::instance != nullptr) {
        GamePlayController::instance->GotCoin();
    } else {
        engine::Log::Error("ItemCoinSpawn: no gameplay controller in the scene; the coin is not counted");
    }
}

void ItemCoinSpawn::Update() {
    if (timeMove > 0.0f) {
        const float step = engine().time().deltaTime();
        // At the default 5 units per second for 0.25 s it climbs about 1.25 units, then retraces
        // them with the sign reversed.
        transform().Translate(vectorSpeed * (static_cast<float>(direction) * step));
        timeMove -= step;
    } else if (direction == 1) {
        direction = -1;
        timeMove = timeMoveDefault;
    } else {
        engine().pool().Return(gameObject());
    }
}

}  // namespace game
