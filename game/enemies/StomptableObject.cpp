#include "game/enemies/StomptableObject.h"

#include <cmath>

#include "game/enemies/HazardRays.h"
#include "game/kinematics/ProbeArea.h"
#include "game/player/CharacterController.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"

namespace game {
namespace {

// The stomp probes look for the hero's trigger box as well as its body.
engine::QueryOptions ProbeOptions(engine::LayerMask layerPlayer, const engine::GameObject& caster) {
    engine::QueryOptions options{layerPlayer, &caster};
    options.hitTriggers = true;
    return options;
}

}  // namespace

void StomptableObject::Awake() { InitRays(); }

void StomptableObject::InitRays() {
    if (boxCollider2D == nullptr) {
        engine::Log::Error("StomptableObject on '", gameObject().name(), "' has no box collider; it is never stomped");
        return;
    }
    int count = numberRay;
    if (count < 2) {
        engine::Log::Error("StomptableObject on '", gameObject().name(), "': numberRay = ", numberRay,
                           " is below 2; using 2");
        count = 2;
    }
    const engine::Vector3 scale = transform().localScale();
    const engine::Vector2 size = boxCollider2D->size();
    const engine::Vector2 offset = boxCollider2D->offset();
    const float width = size.x * std::fabs(scale.x);
    const float top = size.y * std::fabs(scale.y) * 0.5f + offset.y * std::fabs(scale.y);
    const float step = 1.1f * width / static_cast<float>(count - 1);
    raycastPos.clear();
    for (int i = 0; i < count; ++i) {
        raycastPos.push_back({offset.x * std::fabs(scale.x) - 0.55f * width + step * static_cast<float>(i), top});
    }
    rayLength = kRayLength;
    isInitPhysics = true;
}

void StomptableObject::Update() {
    if (!isInitPhysics) return;
    // The object's own accessors: no call, and this runs for every enemy every frame.
    const engine::Vector2 position = gameObject().transform().position().xy();
    // The hero is seldom just above: one look around the probes spares casting them all.
    if (!AnyProbeMayHit(position)) {
        raycastHit2D = {};  // what the last probe to miss leaves
        return;
    }
    for (const engine::Vector2& offset : raycastPos) {
        raycastHit2D = Cast(position + offset);
        if (!raycastHit2D || !IsStomp(raycastHit2D)) continue;
        OnPlayerStomp(raycastHit2D);
        return;
    }
}

bool StomptableObject::AnyProbeMayHit(engine::Vector2 position) const {
    engine::Physics2D& physics = gameObject().engine().physics();
    return ProbeArea::MayHit(physics, position, raycastPos, vectorUp, rayLength,
                             ProbeOptions(layerPlayer, gameObject()));
}

engine::RaycastHit2D StomptableObject::Cast(engine::Vector2 origin) const {
    engine::Physics2D& physics = engine().physics();
    return physics.Raycast(origin, vectorUp, rayLength, ProbeOptions(layerPlayer, gameObject()));
}

bool StomptableObject::IsStomp(const engine::RaycastHit2D& hit) const {
    return HazardRays::IsStomp(*boxCollider2D, *hit.collider);
}

void StomptableObject::OnPlayerStomp(const engine::RaycastHit2D& hit) {
    engine::GameObject* source = &hit.collider->gameObject();
    if (auto* hero = source->GetComponentInParent<CharacterController>()) hero->OnStompEnemy();
    for (std::size_t i = 0; i < OnStomptable.size(); ++i) {
        // A copy: a listener may switch this object off, but never adds listeners.
        const StompListener listener = OnStomptable[i];
        listener(damageStomptable, source);
    }
}

}  // namespace game
