#include "platform/engine/Physics2D.h"

#include <algorithm>
#include <box2d/box2d.h>
#include <cmath>
#include <memory>
#include <utility>

#include "platform/engine/Check.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/PhysicsWorld.h"
#include "platform/engine/RayDirection.h"

namespace engine {
namespace {

b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }
Vector2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }

b2AABB PointBox(b2Vec2 point) { return {{point.x - 1e-4f, point.y - 1e-4f}, {point.x + 1e-4f, point.y + 1e-4f}}; }

// Box2D's ray cast callback: keeps the closest hit that the options allow.
struct ClosestBodyHit final : b2RayCastCallback {
    PhysicsWorld& world;
    const QueryOptions& options;
    b2Vec2 origin;
    Collider2D* collider = nullptr;
    b2Vec2 point{0.0f, 0.0f};
    b2Vec2 normal{0.0f, 0.0f};
    float fraction = 1.0f;

    ClosestBodyHit(PhysicsWorld& w, const QueryOptions& o, b2Vec2 from) : world(w), options(o), origin(from) {}

    float ReportFixture(b2Fixture* fixture, const b2Vec2& hitPoint, const b2Vec2& hitNormal,
                        float hitFraction) override {
        if (fixture->IsSensor() && !options.hitTriggers) return -1.0f;
        Collider2D& hit = world.ColliderOf(*fixture);
        const GameObject& owner = hit.gameObject();
        if (&owner == options.caster || !options.layerMask.Contains(owner.layer())) return -1.0f;
        // A ray from inside a shape of several pieces would hit the seams between them.
        if (ContainsOrigin(*fixture->GetBody())) return -1.0f;
        collider = &hit;
        point = hitPoint;
        normal = hitNormal;
        fraction = hitFraction;
        return hitFraction;
    }

    bool ContainsOrigin(const b2Body& body) const {
        const b2Fixture* first = body.GetFixtureList();
        if (first == nullptr || (first->GetNext() == nullptr && first->GetType() != b2Shape::e_chain)) return false;
        for (const b2Fixture* piece = first; piece != nullptr; piece = piece->GetNext()) {
            if (piece->TestPoint(origin)) return true;
        }
        return false;
    }
};

// The colliders in Box2D that hold a point, each once, in the order Box2D reports them.
struct BodiesHolding final : b2QueryCallback {
    PhysicsWorld& world;
    b2Vec2 point;
    LayerMask mask;
    const GameObject* caster = nullptr;
    bool includeTriggers = true;
    std::vector<Collider2D*> found;

    BodiesHolding(PhysicsWorld& w, b2Vec2 p, LayerMask m) : world(w), point(p), mask(m) {}

    bool ReportFixture(b2Fixture* fixture) override {
        if (fixture->IsSensor() && !includeTriggers) return true;
        Collider2D& collider = world.ColliderOf(*fixture);
        if (&collider.gameObject() == caster || !mask.Contains(collider.gameObject().layer())) return true;
        if (!fixture->TestPoint(point)) return true;
        if (std::find(found.begin(), found.end(), &collider) == found.end()) found.push_back(&collider);
        return true;
    }
};

bool IsLive(const Collider2D& collider) { return collider.isActiveAndEnabled(); }

// A ray is laid out from its unit direction, and Box2D is given a shortened copy of it: its
// ends stray from the segment asked for by a few units in the last place, so an area is widened
// by more than that (a share of its largest coordinate) and a little more near the origin.
constexpr float kAreaRoundingShare = 0x1p-19f;
constexpr float kAreaRoundingFloor = 1e-5f;

}  // namespace

Transform* RaycastHit2D::transform() const { return collider != nullptr ? &collider->transform() : nullptr; }

Physics2D::Physics2D() : world_(std::make_unique<PhysicsWorld>(*this)) { collisionMatrix_.fill(0xFFFFFFFFu); }

Physics2D::~Physics2D() = default;

void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (layerA < 0 || layerA >= Layers::kCount || layerB < 0 || layerB >= Layers::kCount) {
        Log::Error("layer collision ", layerA, " / ", layerB, " refused: layers are 0 to 31");
        return;
    }
    const auto a = static_cast<std::size_t>(layerA);
    const auto b = static_cast<std::size_t>(layerB);
    if (ignore) {
        collisionMatrix_[a] &= ~(1u << b);
        collisionMatrix_[b] &= ~(1u << a);
    } else {
        collisionMatrix_[a] |= 1u << b;
        collisionMatrix_[b] |= 1u << a;
    }
    world_->LayersChanged();
}

bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB) const { return !LayersCollide(layerA, layerB); }

bool Physics2D::LayersCollide(int layerA, int layerB) const {
    if (layerA < 0 || layerA >= Layers::kCount || layerB < 0 || layerB >= Layers::kCount) return false;
    return (collisionMatrix_[static_cast<std::size_t>(layerA)] >> static_cast<unsigned>(layerB) & 1u) != 0;
}

std::size_t Physics2D::ColliderCount() const { return world_->colliderCount(); }
std::size_t Physics2D::TouchingPairCount() const { return world_->contacts().table().size(); }

void Physics2D::Enable(Collider2D& collider) {
    collider.physics_ = this;
    world_->Enable(collider);
}

void Physics2D::Disable(Collider2D& collider) { world_->Disable(collider); }

void Physics2D::Forget(Collider2D& collider) {
    if (world_->RecordOf(collider) == nullptr) return;
    const std::vector<PendingEvent> ends = world_->Forget(collider);
    collider.physics_ = nullptr;
    for (const PendingEvent& end : ends) {
        Collider2D& other = end.a == &collider ? *end.b : *end.a;
        DeliverTrigger(other, collider, TriggerCall::Exit);
    }
}

void Physics2D::ShapeChanged(Collider2D& collider) { world_->ShapeChanged(collider); }
void Physics2D::PoseChanged(Collider2D& collider) { world_->PoseChanged(collider); }

void Physics2D::Step() {
    PhysicsWorld& world = *world_;
    world.Collide();
    TriggerContacts& contacts = world.contacts();
    // Stays are gathered before delivery: callbacks may switch colliders off or on.
    std::vector<std::pair<Collider2D*, Collider2D*>> stays;
    for (TouchingPair& pair : contacts.table().pairs()) {
        if (!pair.fresh) stays.emplace_back(pair.a, pair.b);
        pair.fresh = false;
    }
    std::vector<PendingEvent> events;
    events.swap(contacts.events());
    for (const PendingEvent& event : events) {
        if (event.kind == ContactEvent::Begin) {
            if (IsLive(*event.a) && IsLive(*event.b)) DeliverTrigger(*event.a, *event.b, TriggerCall::Enter);
            if (IsLive(*event.a) && IsLive(*event.b)) DeliverTrigger(*event.b, *event.a, TriggerCall::Enter);
        } else {
            DeliverTrigger(*event.a, *event.b, TriggerCall::Exit);
            DeliverTrigger(*event.b, *event.a, TriggerCall::Exit);
        }
    }
    // Most stays are things resting on tiles, and no component of a tile hears of them: a side
    // without listeners is passed over before anything else is looked at. Asked afresh for each
    // side, as the call to the other may have added a listener.
    for (const auto& [a, b] : stays) {
        if (HasTriggerListeners(*a, TriggerCall::Stay) && IsLive(*a) && IsLive(*b)) {
            DeliverTrigger(*a, *b, TriggerCall::Stay);
        }
        if (HasTriggerListeners(*b, TriggerCall::Stay) && IsLive(*a) && IsLive(*b)) {
            DeliverTrigger(*b, *a, TriggerCall::Stay);
        }
    }
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, const QueryOptions& options) {
    // As Vector2::Normalized, which gives zero (no ray) for a direction this short.
    const RayDirection along = RayDirection::Of(direction);
    if (!(distance > 0.0f) || !(along.length > 1e-5f) || !std::isfinite(origin.x) || !std::isfinite(origin.y))
        return {};
    const Vector2 unit = along.unit;
    distance = std::min(distance, 1.0e6f);
    PhysicsWorld& world = *world_;
    // Moved colliders on no layer of the mask (or only triggers, for a ray that passes them
    // over) cannot change the answer.
    if (options.startInColliders || world.MovedMayMatter(options.layerMask, options.hitTriggers)) world.SyncMoved();

    const b2Vec2 from = ToB2(origin);
    if (options.startInColliders) {
        BodiesHolding inside(world, from, options.layerMask);
        inside.caster = options.caster;
        inside.includeTriggers = options.hitTriggers;
        world.box2d().QueryAABB(&inside, PointBox(from));
        world.statics().CollidersHolding(from, options.layerMask, options.caster, inside.found);
        if (!inside.found.empty()) return {inside.found.front(), origin, -unit, 0.0f, 0.0f};
    }

    // The static index first: its best hit shortens the ray Box2D then casts.
    const b2Vec2 to = ToB2(origin + unit * distance);
    StaticRay level(options.layerMask, options.caster, from, to);
    world.statics().Cast(level);
    const float reach = level.piece != nullptr ? level.fraction : 1.0f;
    const b2Vec2 end = from + reach * (to - from);
    // A static hit at the origin cannot be beaten, and Box2D refuses a ray of no length.
    if (reach > 0.0f && world.BodiesMayHit({b2Min(from, end), b2Max(from, end)}, options.caster, options.layerMask,
                                           options.hitTriggers)) {
        ClosestBodyHit body(world, options, from);
        world.box2d().RayCast(&body, from, end);
        if (body.collider != nullptr) {
            const float fraction = body.fraction * reach;  // of the shortened ray, then of the whole
            return {body.collider, FromB2(body.point), FromB2(body.normal), fraction * distance, fraction};
        }
    }
    if (level.piece == nullptr) return {};
    // With a static hit the ray was shortened to end at it.
    return {level.piece->collider, FromB2(end), FromB2(level.normal), level.fraction * distance, level.fraction};
}

bool Physics2D::MayHitInArea(Vector2 lower, Vector2 upper, const QueryOptions& options) {
    Vector2 low{std::min(lower.x, upper.x), std::min(lower.y, upper.y)};
    Vector2 high{std::max(lower.x, upper.x), std::max(lower.y, upper.y)};
    // A ray from a point that is not finite hits nothing, but an area that is not finite holds
    // finite rays too, and the index cannot be asked about it.
    if (!std::isfinite(low.x) || !std::isfinite(low.y) || !std::isfinite(high.x) || !std::isfinite(high.y)) return true;
    const float largest =
        std::max(std::max(std::fabs(low.x), std::fabs(low.y)), std::max(std::fabs(high.x), std::fabs(high.y)));
    const float margin = kAreaRoundingFloor + kAreaRoundingShare * largest;
    low = {low.x - margin, low.y - margin};
    high = {high.x + margin, high.y + margin};
    PhysicsWorld& world = *world_;
    // As Raycast: its side effects are the same whether the rays are cast or not. A collider
    // holding a ray's origin holds it in its box too, so the boxes answer for the rays that
    // start inside.
    if (options.startInColliders || world.MovedMayMatter(options.layerMask, options.hitTriggers)) world.SyncMoved();
    const b2AABB area{ToB2(low), ToB2(high)};
    return world.statics().MayHit(area, options.layerMask, options.caster) ||
           world.BodiesMayHit(area, options.caster, options.layerMask, options.hitTriggers);
}

std::vector<Collider2D*> Physics2D::OverlapPoint(Vector2 point, LayerMask layerMask) {
    PhysicsWorld& world = *world_;
    world.SyncMoved();
    BodiesHolding query(world, ToB2(point), layerMask);
    world.box2d().QueryAABB(&query, PointBox(query.point));
    world.statics().CollidersHolding(query.point, layerMask, nullptr, query.found);
    return query.found;
}

void Physics2D::NoteAddedComponents(const Collider2D& self, ColliderRecord& record) {
    const auto& components = self.gameObject().components_;
    for (; record.componentsSeen < components.size(); ++record.componentsSeen) {
        const Component& added = *components[record.componentsSeen];
        // Colliders seal their trigger callbacks empty: they do not hear of their own contacts.
        if (dynamic_cast<const Collider2D*>(&added) != nullptr) continue;
        for (std::size_t hook = 0; hook < record.listeners.size(); ++hook) {
            if ((added.triggerHooks_ & (1u << hook)) != 0) {
                record.listeners[hook].push_back(static_cast<std::uint32_t>(record.componentsSeen));
            }
        }
    }
}

bool Physics2D::HasTriggerListeners(Collider2D& self, TriggerCall call) {
    ColliderRecord* record = world_->RecordOf(self);
    QUILLORUN_CHECK(record != nullptr, "only colliders the world knows are in contact");
    if (record->componentsSeen < self.gameObject().components_.size()) NoteAddedComponents(self, *record);
    return !record->listeners[static_cast<std::size_t>(call)].empty();
}

void Physics2D::DeliverTrigger(Collider2D& self, Collider2D& other, TriggerCall call) {
    static_assert(kTriggerEnterHook == 1u << static_cast<unsigned>(TriggerCall::Enter) &&
                  kTriggerStayHook == 1u << static_cast<unsigned>(TriggerCall::Stay) &&
                  kTriggerExitHook == 1u << static_cast<unsigned>(TriggerCall::Exit));
    GameObject& object = self.gameObject();
    // Indexed, and re-checked each time: a callback may add components, switch the object off
    // or destroy it (its record then goes).
    std::unique_ptr<ColliderRecord> forgotten;  // the lists of a collider a callback destroyed, worked out afresh
    for (std::size_t k = 0; object.activeInHierarchy(); ++k) {
        ColliderRecord* record = world_->RecordOf(self);
        if (record == nullptr) {
            if (forgotten == nullptr) forgotten = std::make_unique<ColliderRecord>();
            record = forgotten.get();
        }
        if (record->componentsSeen < object.components_.size()) NoteAddedComponents(self, *record);
        const std::vector<std::uint32_t>& listeners = record->listeners[static_cast<std::size_t>(call)];
        if (k >= listeners.size()) break;
        Component& component = *object.components_[listeners[k]];
        if (!component.isActiveAndEnabled()) continue;
        switch (call) {
            case TriggerCall::Enter:
                component.OnTriggerEnter2D(other);
                break;
            case TriggerCall::Stay:
                component.OnTriggerStay2D(other);
                break;
            case TriggerCall::Exit:
                component.OnTriggerExit2D(other);
                break;
        }
    }
}

}  // namespace engine
