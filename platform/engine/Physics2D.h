// Collision queries over the colliders of the loaded scenes: ray casts, point overlaps,
// the layer collision matrix, and trigger contacts found after each physics step and
// handed to the components of both objects as begin / stay / end.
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
class Transform;

struct RaycastHit2D {
    Collider2D* collider = nullptr;  // nullptr: nothing was hit
    Vector2 point{};
    Vector2 normal{};
    float distance = 0.0f;  // from the origin, world units
    float fraction = 0.0f;  // of the cast distance

    explicit operator bool() const { return collider != nullptr; }
    Transform* transform() const;
};

class Physics2D final {
public:
    Physics2D();
    ~Physics2D();
    Physics2D(const Physics2D&) = delete;
    Physics2D& operator=(const Physics2D&) = delete;

    // The first collider on a layer of the mask along the ray, never one of `caster`'s own
    // colliders. A zero direction or a distance of 0 or less hits nothing.
    RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance, LayerMask layerMask = LayerMask::All(),
                         const GameObject* caster = nullptr);
    // Whether a ray cast now, with the same mask, caster and settings, could hit anything while
    // its whole segment lies in the closed box spanned by the two corners. False is certain
    // (every such ray misses; a body asks once before casting a fan of probes), true may not be.
    // Brings moved colliders up to date exactly when such a ray (with a length and a direction)
    // would, so that asking before casting them changes nothing, whatever the answer.
    bool MayHitInArea(Vector2 lower, Vector2 upper, LayerMask layerMask = LayerMask::All(),
                      const GameObject* caster = nullptr);
    // Every enabled collider on a layer of the mask that contains the point.
    std::vector<Collider2D*> OverlapPoint(Vector2 point, LayerMask layerMask = LayerMask::All());

    // Whether ray casts report triggers (false by default: triggers are not solid), and
    // whether they report a collider that contains the ray's origin (at distance 0; false by
    // default: such colliders are passed over).
    bool queriesHitTriggers = false;
    bool queriesStartInColliders = false;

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
    struct World;

    void Enable(Collider2D& collider);
    void Disable(Collider2D& collider);
    void Forget(Collider2D& collider);
    void ShapeChanged(Collider2D& collider);
    void PoseChanged(Collider2D& collider);
    // Brings moved colliders up to date; queries and steps call it first.
    void SyncMoved();
    // Puts a static solid into the static index, where it is now.
    void SyncStatic(Collider2D& collider, Vector3 scale);
    // One physics step: colliders synchronised, contacts updated, events dispatched.
    void Step();

    enum class TriggerCall { Enter, Stay, Exit };
    static void DeliverTrigger(Collider2D& self, Collider2D& other, TriggerCall call);
    // Whether any component of the collider's object overrides that callback.
    static bool HasTriggerListeners(Collider2D& self, TriggerCall call);

    std::unique_ptr<World> world_;
    std::array<std::uint32_t, Layers::kCount> collisionMatrix_{};
};

}  // namespace engine
