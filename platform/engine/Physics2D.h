// Collision queries over the colliders of the loaded scenes: ray casts, area and point
// questions, the layer collision matrix, and trigger contacts found after each physics step and
// handed to the components of both objects as begin / stay / end. The world behind it
// (PhysicsWorld) keeps the colliders in Box2D and the level's static solids in an index of its own.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Layers.h"
#include "platform/engine/Vector.h"

namespace engine {

class Collider2D;
class GameObject;
class PhysicsWorld;
class Transform;
struct ColliderRecord;

struct RaycastHit2D {
    Collider2D* collider = nullptr;  // nullptr: nothing was hit
    Vector2 point{};
    Vector2 normal{};
    float distance = 0.0f;  // from the origin, world units
    float fraction = 0.0f;  // of the cast distance

    explicit operator bool() const { return collider != nullptr; }
    Transform* transform() const;
};

// What a ray or area question looks for, given with each question.
struct QueryOptions {
    LayerMask layerMask = LayerMask::All();  // only colliders on these layers are found
    const GameObject* caster = nullptr;      // whose own colliders are never found
    bool hitTriggers = false;                // report triggers too (they are not solid)
    // Report a collider that contains the ray's origin, at distance 0 (otherwise such
    // colliders are passed over).
    bool startInColliders = false;
};

class Physics2D final {
public:
    Physics2D();
    ~Physics2D();
    Physics2D(const Physics2D&) = delete;
    Physics2D& operator=(const Physics2D&) = delete;

    // The first collider the options allow along the ray. A zero direction or a distance of 0
    // or less hits nothing.
    RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance, const QueryOptions& options);
    // The same for solids on the mask, never the caster's, passing over those holding the origin.
    RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance, LayerMask layerMask = LayerMask::All(),
                         const GameObject* caster = nullptr) {
        return Raycast(origin, direction, distance, QueryOptions{layerMask, caster});
    }
    // Whether a ray cast now with the same options could hit anything while its whole segment
    // lies in the closed box spanned by the two corners. False is certain (every such ray
    // misses; a body asks once before casting a fan of probes), true may not be. Brings moved
    // colliders up to date exactly when such a ray would, so that asking before casting them
    // changes nothing, whatever the answer.
    bool MayHitInArea(Vector2 lower, Vector2 upper, const QueryOptions& options);
    bool MayHitInArea(Vector2 lower, Vector2 upper, LayerMask layerMask = LayerMask::All(),
                      const GameObject* caster = nullptr) {
        return MayHitInArea(lower, upper, QueryOptions{layerMask, caster});
    }
    // Every enabled collider on a layer of the mask that contains the point, triggers included.
    std::vector<Collider2D*> OverlapPoint(Vector2 point, LayerMask layerMask = LayerMask::All());

    // The layer collision matrix: trigger contacts between two layers can be switched off.
    void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    bool GetIgnoreLayerCollision(int layerA, int layerB) const;
    bool LayersCollide(int layerA, int layerB) const;

    std::size_t ColliderCount() const;
    std::size_t TouchingPairCount() const;

private:
    friend class Collider2D;
    friend class Engine;
    friend class GameObject;

    void Enable(Collider2D& collider);
    void Disable(Collider2D& collider);
    void Forget(Collider2D& collider);
    void ShapeChanged(Collider2D& collider);
    void PoseChanged(Collider2D& collider);
    // One physics step: colliders brought up to date, contacts found, events handed out.
    void Step();

    enum class TriggerCall { Enter, Stay, Exit };
    void DeliverTrigger(Collider2D& self, Collider2D& other, TriggerCall call);
    // Whether any component of the collider's object overrides that callback.
    bool HasTriggerListeners(Collider2D& self, TriggerCall call);
    // Sorts the components added to the collider's object since it was last looked at.
    static void NoteAddedComponents(const Collider2D& self, ColliderRecord& record);

    std::unique_ptr<PhysicsWorld> world_;
    std::array<std::uint32_t, Layers::kCount> collisionMatrix_{};
};

}  // namespace engine
