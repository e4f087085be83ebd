#include "game/enemies/EnemyTurtleMove.h"

#include "game/level/GameLayers.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"

namespace game {

void EnemyTurtleMove::Die(engine::GameObject* objectGiveDamage) {
    if (objectGiveDamage == nullptr || objectGiveDamage->layer() != GameLayers::kPlayer) {
        BaseEnemyController::Die(objectGiveDamage);
        return;
    }
    // Only a live tortoise leaves a shell: a stomp cannot reach one that is asleep or
    // dying, and this keeps any later hit from leaving a second one.
    if (!isActive) return;
    isActive = false;
    LeaveShell();
}

void EnemyTurtleMove::LeaveShell() {
    gameObject().SetActive(false);
    if (shieldTransform == nullptr || shieldTemplate.empty()) {
        engine::Log::Error("EnemyTurtleMove on '", gameObject().name(), "' has no shell to leave");
        return;
    }
    engine::GameObject* shell = engine().pool().Spawn(shieldTemplate);
    if (shell == nullptr) return;  // the pool has said which path it does not know
    shell->transform().SetPosition(shieldTransform->position());
    shell->transform().SetLocalScale(shieldTransform->lossyScale());
}

}  // namespace game
