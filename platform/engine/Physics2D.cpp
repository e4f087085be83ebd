#include "platform/engine/Physics2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <utility>

#include "platform/engine/Collider2D.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace engine {
namespace {

Collider2D* ColliderOf(const b2Fixture* fixture) {
    return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(fixture)->GetBody()->GetUserData().pointer);
}

b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }
Vector2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }

// The world z angle of a transform, in radians.
float AngleOf(const Transform& transform) {
    const Quaternion rotation = transform.rotation();
    if (rotation.x == 0.0f && rotation.y == 0.0f && rotation.z == 0.0f) return 0.0f;  // no rotation
    const Vector3 right = rotation * Vector3{1.0f, 0.0f, 0.0f};
    return std::atan2(right.y, right.x);
}

enum class ContactEvent { Begin, End };

struct PendingEvent {
    ContactEvent kind;
    Collider2D* a;
    Collider2D* b;
};

struct TouchingPair {
    std::uint64_t key = 0;
    Collider2D* a = nullptr;
    Collider2D* b = nullptr;
    int touchingPieces = 0;  // a collider made of several pieces touches once per pair of pieces
    bool fresh = true;       // began in this step: gets a begin, not a stay
    bool orphaned = false;   // lost its pieces while a shape was rebuilt; ends unless they return
};

// The colliders in contact, by pair: a flat array walked every step for the stays, and an
// index for the begin and end events. Erasing moves the last pair into the gap.
class PairTable final {
public:
    TouchingPair* Find(std::uint64_t key) {
        const auto found = index_.find(key);
        return found != index_.end() ? &pairs_[found->second] : nullptr;
    }
    void Insert(const TouchingPair& pair) {
        index_.emplace(pair.key, pairs_.size());
        pairs_.push_back(pair);
    }
    void Erase(std::uint64_t key) {
        const auto found = index_.find(key);
        if (found == index_.end()) return;
        const std::size_t slot = found->second;
        index_.erase(found);
        if (slot + 1 != pairs_.size()) {
            pairs_[slot] = pairs_.back();
            index_[pairs_[slot].key] = slot;
        }
        pairs_.pop_back();
    }
    template <typename Predicate>
    std::vector<TouchingPair> TakeIf(Predicate predicate) {
        std::vector<TouchingPair> taken;
        for (std::size_t i = 0; i < pairs_.size();) {
            if (predicate(pairs_[i])) {
                taken.push_back(pairs_[i]);
                Erase(pairs_[i].key);
            } else {
                ++i;
            }
        }
        return taken;
    }
    std::vector<TouchingPair>& pairs() { return pairs_; }
    std::size_t size() const { return pairs_.size(); }

private:
    std::unordered_map<std::uint64_t, std::size_t> index_;
    std::vector<TouchingPair> pairs_;
};

}  // namespace

struct Physics2D::World final : b2ContactListener, b2ContactFilter {
    explicit World(Physics2D& owner) : physics(owner), box2d(b2Vec2(0.0f, 0.0f)) {
        box2d.SetContactListener(this);
        box2d.SetContactFilter(this);
        box2d.SetAllowSleeping(false);
    }

    bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override {
        if (!fixtureA->IsSensor() && !fixtureB->IsSensor()) return false;
        const Collider2D* a = ColliderOf(fixtureA);
        const Collider2D* b = ColliderOf(fixtureB);
        if (&a->gameObject() == &b->gameObject()) return false;
        return physics.LayersCollide(a->gameObject().layer(), b->gameObject().layer());
    }

    void BeginContact(b2Contact* contact) override { Touch(contact, +1); }
    void EndContact(b2Contact* contact) override { Touch(contact, -1); }

    void Touch(b2Contact* contact, int delta) {
        const b2Fixture* fixtureA = contact->GetFixtureA();
        const b2Fixture* fixtureB = contact->GetFixtureB();
        if (!fixtureA->IsSensor() && !fixtureB->IsSensor()) return;
        Collider2D* a = ColliderOf(fixtureA);
        Collider2D* b = ColliderOf(fixtureB);
        if (a->id_ > b->id_) std::swap(a, b);
        const std::uint64_t key = (static_cast<std::uint64_t>(a->id_) << 32u) | b->id_;
        TouchingPair* pair = touching.Find(key);
        if (delta > 0) {
            if (pair == nullptr) {
                touching.Insert(TouchingPair{key, a, b, 1, true, false});
                events.push_back({ContactEvent::Begin, a, b});
            } else {
                ++pair->touchingPieces;
                pair->orphaned = false;
            }
            return;
        }
        if (pair == nullptr) return;
        if (--pair->touchingPieces > 0) return;
        if (rebuilding == a || rebuilding == b) {
            pair->orphaned = true;
            return;
        }
        events.push_back({ContactEvent::End, a, b});
        touching.Erase(key);
    }

    void EndOrphans() {
        for (const TouchingPair& pair :
             touching.TakeIf([](const TouchingPair& p) { return p.orphaned && p.touchingPieces <= 0; })) {
            events.push_back({ContactEvent::End, pair.a, pair.b});
        }
    }

    Physics2D& physics;
    b2World box2d;
    PairTable touching;
    std::vector<PendingEvent> events;
    std::vector<Collider2D*> moved;
    std::vector<Collider2D*> movedSpare;  // the other buffer of `moved`, kept for its capacity
    std::vector<std::pair<Collider2D*, Collider2D*>> staysSpare;
    std::vector<PendingEvent> eventsSpare;
    const Collider2D* rebuilding = nullptr;
    std::uint32_t nextId = 1;
    std::size_t colliderCount = 0;
};

namespace {

bool IsLive(const Collider2D& collider) {
    return collider.isActiveAndEnabled();
}

}  // namespace

Transform* RaycastHit2D::transform() const { return collider != nullptr ? &collider->transform() : nullptr; }

Physics2D::Physics2D() : world_(std::make_unique<World>(*this)) {
    collisionMatrix_.fill(0xFFFFFFFFu);
}

Physics2D::~Physics2D() = default;

void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (layerA < 0 || layerA >= Layers::kCount || layerB < 0 || layerB >= Layers::kCount) {
        Log::Error("layer collision ", layerA, " / ", layerB, " refused: layers are 0 to 31");
        return;
    }
    const auto a = static_cast<std::size_t>(layerA);
    const auto b = static_cast<std::size_t>(layerB);
    const std::uint32_t bitA = 1u << a;
    const std::uint32_t bitB = 1u << b;
    if (ignore) {
        collisionMatrix_[a] &= ~bitB;
        collisionMatrix_[b] &= ~bitA;
    } else {
        collisionMatrix_[a] |= bitB;
        collisionMatrix_[b] |= bitA;
    }
    // Pairs that exist already are checked again at the next step.
    for (b2Body* body = world_->box2d.GetBodyList(); body != nullptr; body = body->GetNext()) {
        for (b2Fixture* fixture = body->GetFixtureList(); fixture != nullptr; fixture = fixture->GetNext()) {
            fixture->Refilter();
        }
    }
    // Refiltering marks the proxies, but Box2D looks for new pairs only after a body moved:
    // setting one body where it is makes the next step look.
    if (b2Body* any = world_->box2d.GetBodyList()) any->SetTransform(any->GetPosition(), any->GetAngle());
}

bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB) const { return !LayersCollide(layerA, layerB); }

bool Physics2D::LayersCollide(int layerA, int layerB) const {
    if (layerA < 0 || layerA >= Layers::kCount || layerB < 0 || layerB >= Layers::kCount) return false;
    return (collisionMatrix_[static_cast<std::size_t>(layerA)] >> static_cast<unsigned>(layerB) & 1u) != 0;
}

std::size_t Physics2D::ColliderCount() const { return world_->colliderCount; }
std::size_t Physics2D::TouchingPairCount() const { return world_->touching.size(); }

namespace {

// Box2D merges points closer than half its slop and gives up on fewer than three
// (replacing the shape by a stand-in box): such pieces, flattened by a zero scale or
// simply tiny, are left out instead.
bool UsablePolygon(const std::vector<b2Vec2>& points) {
    const float weld = 0.5f * b2_linearSlop;
    std::vector<b2Vec2> distinct;
    for (const b2Vec2& p : points) {
        const bool near = std::any_of(distinct.begin(), distinct.end(),
                                      [&](const b2Vec2& q) { return b2DistanceSquared(p, q) <= weld * weld; });
        if (!near) distinct.push_back(p);
    }
    if (distinct.size() < 3) return false;
    float twiceArea = 0.0f;
    for (std::size_t k = 0; k < distinct.size(); ++k) twiceArea += b2Cross(distinct[k], distinct[(k + 1) % distinct.size()]);
    return std::fabs(twiceArea) > 1e-6f;
}

// Builds the fixtures of a collider in its body's frame: the object's scale is baked in,
// the position and angle are the body's.
void BuildFixtures(b2Body& body, const Collider2D& collider, const std::vector<std::vector<Vector2>>& pieces,
                   const std::vector<bool>& chains, Vector3 scale, bool isTrigger) {
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        std::vector<b2Vec2> points;
        for (Vector2 p : pieces[i]) points.push_back({p.x * scale.x, p.y * scale.y});
        b2FixtureDef def;
        def.isSensor = isTrigger;
        def.density = 0.0f;
        if (chains[i]) {
            b2ChainShape chain;
            chain.CreateLoop(points.data(), static_cast<int32>(points.size()));
            def.shape = &chain;
            body.CreateFixture(&def);
            continue;
        }
        if (!UsablePolygon(points)) {
            Log::Error("collider on \"", collider.gameObject().name(), "\": a piece is too small or flat to use");
            continue;
        }
        b2PolygonShape polygon;
        polygon.Set(points.data(), static_cast<int32>(points.size()));
        def.shape = &polygon;
        body.CreateFixture(&def);
    }
}

}  // namespace

void Physics2D::Enable(Collider2D& collider) {
    World& world = *world_;
    if (collider.body_ == nullptr) {
        b2BodyDef def;
        // Dynamic, so that contacts are found between any two colliders; the world is
        // never stepped forward in time, so nothing falls or moves by itself.
        def.type = b2_dynamicBody;
        def.gravityScale = 0.0f;
        def.allowSleep = false;
        def.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
        // Created where the collider is, so its pieces enter the broad-phase tree in place
        // instead of at the origin and then moved (which leaves a worse tree).
        const Vector3 position = collider.transform().position();
        def.position.Set(position.x, position.y);
        def.angle = AngleOf(collider.transform());
        collider.body_ = world.box2d.CreateBody(&def);
        collider.world_ = this;
        collider.id_ = world.nextId++;
        collider.shapeDirty_ = true;
        ++world.colliderCount;
    } else {
        collider.body_->SetEnabled(true);
    }
    PoseChanged(collider);
    SyncMoved();
}

void Physics2D::Disable(Collider2D& collider) {
    if (collider.body_ == nullptr) return;
    // Box2D ends the body's contacts here; the end events go out after the next step.
    collider.body_->SetEnabled(false);
}

void Physics2D::Forget(Collider2D& collider) {
    if (collider.body_ == nullptr) return;
    World& world = *world_;
    Disable(collider);
    // Whatever still waits to be told about this collider is told now, while it exists.
    std::vector<PendingEvent> ends;
    auto involves = [&](const PendingEvent& event) { return event.a == &collider || event.b == &collider; };
    for (const PendingEvent& event : world.events) {
        if (involves(event) && event.kind == ContactEvent::End) ends.push_back(event);
    }
    world.events.erase(std::remove_if(world.events.begin(), world.events.end(), involves), world.events.end());
    for (const TouchingPair& pair : world.touching.TakeIf([&](const TouchingPair& p) {
             return p.a == &collider || p.b == &collider;
         })) {
        ends.push_back({ContactEvent::End, pair.a, pair.b});
    }
    world.moved.erase(std::remove(world.moved.begin(), world.moved.end(), &collider), world.moved.end());
    world.box2d.DestroyBody(collider.body_);
    collider.body_ = nullptr;
    collider.world_ = nullptr;
    --world.colliderCount;
    for (const PendingEvent& end : ends) {
        Collider2D& other = end.a == &collider ? *end.b : *end.a;
        DeliverTrigger(other, collider, TriggerCall::Exit);
    }
}

void Physics2D::ShapeChanged(Collider2D& collider) {
    collider.shapeDirty_ = true;
    PoseChanged(collider);
}

void Physics2D::PoseChanged(Collider2D& collider) {
    if (collider.poseQueued_ || collider.body_ == nullptr) return;
    collider.poseQueued_ = true;
    world_->moved.push_back(&collider);
}

void Physics2D::SyncMoved() {
    World& world = *world_;
    if (world.moved.empty()) return;
    // Taken out first: rebuilding may queue nothing new, but keep the loop obviously finite.
    std::vector<Collider2D*> moved = std::move(world.movedSpare);
    moved.clear();
    moved.swap(world.moved);
    for (Collider2D* collider : moved) {
        collider->poseQueued_ = false;
        b2Body* body = collider->body_;
        if (body == nullptr || !body->IsEnabled()) {
            continue;  // synchronised again when enabled
        }
        const Transform& transform = collider->transform();
        const Vector3 scale = transform.lossyScale();
        if (collider->shapeDirty_ || !(scale == collider->builtScale_)) {
            world.rebuilding = collider;
            while (b2Fixture* fixture = body->GetFixtureList()) body->DestroyFixture(fixture);
            std::vector<std::vector<Vector2>> pieces;
            std::vector<bool> chains;
            for (auto& piece : collider->BuildPieces()) {
                pieces.push_back(std::move(piece.points));
                chains.push_back(piece.isChain);
            }
            BuildFixtures(*body, *collider, pieces, chains, scale, collider->isTrigger());
            world.rebuilding = nullptr;
            collider->multiPiece_ = pieces.size() > 1 || (!chains.empty() && chains.front());
            collider->builtScale_ = scale;
            collider->shapeDirty_ = false;
        }
        const Vector3 position = transform.position();
        body->SetTransform({position.x, position.y}, AngleOf(transform));
    }
    moved.clear();
    world.movedSpare = std::move(moved);
}

void Physics2D::Step() {
    World& world = *world_;
    SyncMoved();
    world.box2d.Step(0.0f, 0, 0);
    world.EndOrphans();

    // Stays are gathered before delivery: callbacks may switch colliders off or on.
    std::vector<std::pair<Collider2D*, Collider2D*>> stays = std::move(world.staysSpare);
    stays.clear();
    for (TouchingPair& pair : world.touching.pairs()) {
        if (!pair.fresh) stays.emplace_back(pair.a, pair.b);
        pair.fresh = false;
    }
    std::vector<PendingEvent> events = std::move(world.eventsSpare);
    events.clear();
    events.swap(world.events);

    for (const PendingEvent& event : events) {
        if (event.kind == ContactEvent::Begin) {
            if (IsLive(*event.a) && IsLive(*event.b)) DeliverTrigger(*event.a, *event.b, TriggerCall::Enter);
            if (IsLive(*event.a) && IsLive(*event.b)) DeliverTrigger(*event.b, *event.a, TriggerCall::Enter);
        } else {
            DeliverTrigger(*event.a, *event.b, TriggerCall::Exit);
            DeliverTrigger(*event.b, *event.a, TriggerCall::Exit);
        }
    }
    for (const auto& [a, b] : stays) {
        if (IsLive(*a) && IsLive(*b)) DeliverTrigger(*a, *b, TriggerCall::Stay);
        if (IsLive(*a) && IsLive(*b)) DeliverTrigger(*b, *a, TriggerCall::Stay);
    }
    events.clear();
    world.eventsSpare = std::move(events);
    stays.clear();
    world.staysSpare = std::move(stays);
}

namespace {

// The ray cast callback: keeps the closest hit that passes the filters.
struct ClosestHit final : b2RayCastCallback {
    LayerMask mask;
    const GameObject* caster = nullptr;
    bool hitTriggers = false;
    b2Vec2 origin;
    Collider2D* collider = nullptr;
    b2Vec2 point{0.0f, 0.0f};
    b2Vec2 normal{0.0f, 0.0f};
    float fraction = 1.0f;

    float ReportFixture(b2Fixture* fixture, const b2Vec2& hitPoint, const b2Vec2& hitNormal, float hitFraction) override {
        if (fixture->IsSensor() && !hitTriggers) return -1.0f;
        Collider2D* hit = ColliderOf(fixture);
        const GameObject& owner = hit->gameObject();
        if (&owner == caster || !mask.Contains(owner.layer())) return -1.0f;
        // A ray from inside a shape of several pieces would hit the seams between them.
        if (ContainsOrigin(*fixture->GetBody())) return -1.0f;
        collider = hit;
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

struct PointQuery final : b2QueryCallback {
    b2Vec2 point;
    LayerMask mask;
    const GameObject* caster = nullptr;
    bool includeTriggers = true;
    std::vector<Collider2D*> found;

    bool ReportFixture(b2Fixture* fixture) override {
        Collider2D* collider = ColliderOf(fixture);
        if (fixture->IsSensor() && !includeTriggers) return true;
        if (&collider->gameObject() == caster || !mask.Contains(collider->gameObject().layer())) return true;
        if (!fixture->TestPoint(point)) return true;
        if (std::find(found.begin(), found.end(), collider) == found.end()) found.push_back(collider);
        return true;
    }
};

}  // namespace

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, LayerMask layerMask,
                                const GameObject* caster) {
    const Vector2 unit = direction.Normalized();
    if (!(distance > 0.0f) || unit.SqrMagnitude() == 0.0f || !std::isfinite(origin.x) || !std::isfinite(origin.y)) {
        return {};
    }
    distance = std::min(distance, 1.0e6f);
    SyncMoved();

    if (queriesStartInColliders) {
        PointQuery inside;
        inside.point = ToB2(origin);
        inside.mask = layerMask;
        inside.caster = caster;
        inside.includeTriggers = queriesHitTriggers;
        const b2Vec2 p = ToB2(origin);
        world_->box2d.QueryAABB(&inside, b2AABB{{p.x - 1e-4f, p.y - 1e-4f}, {p.x + 1e-4f, p.y + 1e-4f}});
        if (!inside.found.empty()) return {inside.found.front(), origin, -unit, 0.0f, 0.0f};
    }

    ClosestHit callback;
    callback.mask = layerMask;
    callback.caster = caster;
    callback.hitTriggers = queriesHitTriggers;
    callback.origin = ToB2(origin);
    world_->box2d.RayCast(&callback, ToB2(origin), ToB2(origin + unit * distance));
    if (callback.collider == nullptr) return {};
    return {callback.collider, FromB2(callback.point), FromB2(callback.normal), callback.fraction * distance,
            callback.fraction};
}

std::vector<Collider2D*> Physics2D::OverlapPoint(Vector2 point, LayerMask layerMask) {
    SyncMoved();
    PointQuery query;
    query.point = ToB2(point);
    query.mask = layerMask;
    world_->box2d.QueryAABB(&query, b2AABB{{point.x - 1e-4f, point.y - 1e-4f}, {point.x + 1e-4f, point.y + 1e-4f}});
    return query.found;
}

void Physics2D::DeliverTrigger(Collider2D& self, Collider2D& other, TriggerCall call) {
    GameObject& object = self.gameObject();
    // Indexed, and re-checked each time: a callback may add components or switch the object off.
    for (std::size_t i = 0; i < object.components_.size() && object.activeInHierarchy(); ++i) {
        Component& component = *object.components_[i];
        if (!component.isActiveAndEnabled()) continue;
        switch (call) {
            case TriggerCall::Enter: component.OnTriggerEnter2D(other); break;
            case TriggerCall::Stay: component.OnTriggerStay2D(other); break;
            case TriggerCall::Exit: component.OnTriggerExit2D(other); break;
        }
    }
}

}  // namespace engine
