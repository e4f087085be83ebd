/*
 * Stateless helpers for ray probes: one corrects a ray count, one casts with triggers included,
 * and IsStomp judges what a probe met, first by the two boxes' heights, then by the hero's state.
 */
#include "game/enemies/HazardRays.h"

#include "game/enemies/ColliderBounds.h"
#include "game/gameplay/GamePlayController.h"
#include "game/kinematics/BaseObjectController.h"
#include "game/player/CharacterController.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace game {

int HazardRays::AtLeastTwo(int count, std::string_view field, const engine::GameObject& owner) {
    if (count >= 2) return count;
    engine::Log::Error("'", owner.name(), "': ", field, " = ", count, " is below 2; using 2");
    return 2;
}

engine::RaycastHit2D HazardRays::CastSeeingTriggers(engine::Physics2D& physics, engine::Vector2 origin,
                                                    engine::Vector2 direction, float distance,
                                                    engine::LayerMask layerMask, const engine::GameObject* caster) {
    engine::QueryOptions options{layerMask, caster};
    options.hitTriggers = true;
    return physics.Raycast(origin, direction, distance, options);
}

bool HazardRays::IsStomp(const engine::Collider2D& stomped, const engine::Collider2D& hit) {
    // Strictly below: with the top at 1.0, feet at 1.0 are no stomp, feet at 1.01 may be one.
    if (!(ColliderBounds::Of(stomped).max.y < ColliderBounds::Of(hit).min.y)) return false;
    const engine::GameObject& hitObject = hit.gameObject();
    const CharacterController* hero =
        GamePlayController::instance != nullptr && GamePlayController::instance->characterController != nullptr
            ? GamePlayController::instance->characterController
            : hitObject.GetComponentInParent<CharacterController>();
    if (hero != nullptr && hero->isDie) return false;
    const BaseObjectController* body =
        hero != nullptr ? hero->baseObjectController : hitObject.GetComponentInParent<BaseObjectController>();
    // A speed of 0 or -3 counts as a stomp, 0.1 does not; when no body is found, the height test
    // alone decides.
    return body == nullptr || body->vectorSpeed.y <= 0.0f;
}

}  // namespace game
