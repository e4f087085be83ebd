#include "platform/engine/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/engine/Check.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Physics2D.h"

namespace engine {
namespace {

b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }

// The world z angle of a transform, in radians.
float AngleOf(const Transform& transform) {
    const Quaternion rotation = transform.rotation();
    if (rotation.x == 0.0f && rotation.y == 0.0f && rotation.z == 0.0f) return 0.0f;  // no rotation
    const Vector3 right = rotation * Vector3{1.0f, 0.0f, 0.0f};
    return std::atan2(right.y, right.x);
}

// Box2D cannot make a polygon of points that lie within its slop of each other or on one line
// (it puts a stand-in box in its place): such pieces, flattened by a zero scale or simply tiny,
// are left out instead, by the project's own rule that keeps well clear of Box2D's.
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
    for (std::size_t k = 0; k < distinct.size(); ++k)
        twiceArea += b2Cross(distinct[k], distinct[(k + 1) % distinct.size()]);
    return std::fabs(twiceArea) > 1e-6f;
}

// A collider's pieces with the object's scale baked in, in its own frame; unusable polygons
// are reported and left out.
struct ScaledPieces {
    std::vector<std::vector<b2Vec2>> polygons;
    std::vector<std::vector<b2Vec2>> loops;
    bool onlyOneAxisBox = false;  // a single polygon that is a box along the axes
};

ScaledPieces ScalePieces(const Collider2D& collider, std::vector<Collider2D::Piece> pieces, Vector3 scale) {
    ScaledPieces scaled;
    for (const Collider2D::Piece& piece : pieces) {
        std::vector<b2Vec2> points;
        points.reserve(piece.points.size());
        for (Vector2 p : piece.points) points.push_back({p.x * scale.x, p.y * scale.y});
        if (piece.isChain) {
            scaled.loops.push_back(std::move(points));
            continue;
        }
        if (!UsablePolygon(points)) {
            Log::Error("collider on \"", collider.gameObject().name(), "\": a piece is too small or flat to use");
            continue;
        }
        scaled.polygons.push_back(std::move(points));
    }
    return scaled;
}

}  // namespace

PhysicsWorld::PhysicsWorld(const Physics2D& physics) : physics_(physics), box2d_(b2Vec2(0.0f, 0.0f)) {
    box2d_.SetContactFilter(this);
    box2d_.SetContactListener(this);
    box2d_.SetAllowSleeping(false);
    // No force is ever applied: each step need not walk every body to clear them.
    box2d_.SetAutoClearForces(false);
}

PhysicsWorld::~PhysicsWorld() {
    // Colliders outliving the world (their engine goes first) must not call into it.
    for (const auto& record : records_) {
        if (record == nullptr || record->collider == nullptr) continue;
        record->collider->physicsSlot_ = 0;
        record->collider->physics_ = nullptr;
    }
    box2d_.SetContactListener(nullptr);
}

ColliderRecord* PhysicsWorld::RecordOf(const Collider2D& collider) {
    const std::uint32_t slot = collider.physicsSlot_;
    if (slot == 0) return nullptr;
    QUILLORUN_CHECK(
        slot <= records_.size() && records_[slot - 1] != nullptr && records_[slot - 1]->collider == &collider,
        "a collider's slot names its own record");
    return records_[slot - 1].get();
}

ColliderRecord& PhysicsWorld::KnownRecordOf(const Collider2D& collider) {
    ColliderRecord* record = RecordOf(collider);
    QUILLORUN_CHECK(record != nullptr, "a collider in a touching pair is known to the world");
    return *record;
}

ColliderRecord& PhysicsWorld::RecordOfBody(b2Body& body) {
    const uintptr_t slot = body.GetUserData().pointer;
    QUILLORUN_CHECK(
        slot >= 1 && slot <= records_.size() && records_[slot - 1] != nullptr && records_[slot - 1]->body == &body,
        "a body's user data names its collider's record");
    return *records_[slot - 1];
}

bool PhysicsWorld::ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) {
    if (!fixtureA->IsSensor() && !fixtureB->IsSensor()) return false;
    const Collider2D& a = ColliderOf(*fixtureA);
    const Collider2D& b = ColliderOf(*fixtureB);
    if (&a.gameObject() == &b.gameObject()) return false;
    return physics_.LayersCollide(a.gameObject().layer(), b.gameObject().layer());
}

void PhysicsWorld::Touch(b2Contact& contact, int delta) {
    b2Fixture& fixtureA = *contact.GetFixtureA();
    b2Fixture& fixtureB = *contact.GetFixtureB();
    if (!fixtureA.IsSensor() && !fixtureB.IsSensor()) return;
    contacts_.Touch(SideOf(RecordOfBody(*fixtureA.GetBody())), SideOf(RecordOfBody(*fixtureB.GetBody())), delta,
                    rebuilding_);
}

void PhysicsWorld::Wake(ColliderRecord& record) {
    if (record.woken || record.body == nullptr) return;
    record.woken = true;
    record.body->SetAwake(true);
    woken_.push_back(&record);
}

void PhysicsWorld::Unwake(ColliderRecord& record) {
    if (!record.woken) return;
    record.woken = false;
    woken_.erase(std::remove(woken_.begin(), woken_.end(), &record), woken_.end());
}

void PhysicsWorld::SleepAll() {
    for (ColliderRecord* record : woken_) {
        record->woken = false;
        if (record->body != nullptr) record->body->SetAwake(false);
    }
    woken_.clear();
}

void PhysicsWorld::Recount(ColliderRecord& record) {
    const b2Body* body = record.body;
    const b2Fixture* first = body != nullptr && body->IsEnabled() ? body->GetFixtureList() : nullptr;
    const bool present = first != nullptr;
    const bool solid = present && !first->IsSensor();
    if (present != record.countedPresent) {
        record.countedPresent = present;
        present ? allBodies_.Add(record.collider->gameObject(), *body) : allBodies_.Remove(*record.body);
    }
    if (solid != record.countedSolid) {
        record.countedSolid = solid;
        solid ? solidBodies_.Add(record.collider->gameObject(), *body) : solidBodies_.Remove(*record.body);
    }
}

void PhysicsWorld::PresentMoved(const ColliderRecord& record) {
    if (!record.countedPresent) return;
    const int layer = record.collider->gameObject().layer();
    allBodies_.Moved(layer);
    if (record.countedSolid) solidBodies_.Moved(layer);
}

void PhysicsWorld::Enable(Collider2D& collider) {
    ColliderRecord* record = RecordOf(collider);
    if (record == nullptr) {
        std::uint32_t slot = 0;
        if (!freeSlots_.empty()) {
            slot = freeSlots_.back();
            freeSlots_.pop_back();
        } else {
            records_.emplace_back();
            slot = static_cast<std::uint32_t>(records_.size());
        }
        records_[slot - 1] = std::make_unique<ColliderRecord>();
        record = records_[slot - 1].get();
        b2BodyDef def;
        // Dynamic, so that contacts are found between any two colliders; the world is never
        // stepped forward in time, so nothing falls or moves by itself.
        def.type = b2_dynamicBody;
        def.gravityScale = 0.0f;
        def.allowSleep = false;
        def.userData.pointer = slot;
        // Created where the collider is, so its pieces enter the broad-phase tree in place
        // instead of at the origin and then moved (which leaves a worse tree).
        const Vector3 position = collider.transform().position();
        def.position.Set(position.x, position.y);
        def.angle = AngleOf(collider.transform());
        record->collider = &collider;
        record->body = box2d_.CreateBody(&def);
        record->id = nextId_++;
        collider.physicsSlot_ = slot;
        ++colliderCount_;
    } else {
        record->body->SetEnabled(true);
        Wake(*record);  // its contacts are found afresh
        // Its pairs with static solids ended when it was switched off; found again after the
        // next step even if it comes back where it was.
        if (collider.isTrigger()) staticContacts_.Queue(*record);
    }
    PoseChanged(collider);
    SyncMoved();
}

void PhysicsWorld::Disable(Collider2D& collider) {
    ColliderRecord* record = RecordOf(collider);
    if (record == nullptr) return;
    // Its pairs with static solids end now, as Box2D ends its own just below.
    staticContacts_.EndPairsOf(*record);
    Unindex(*record);  // has no pairs left, so orphans none
    staticContacts_.Unqueue(*record);
    record->body->SetEnabled(false);  // ends the body's touching contacts through the listener
    Recount(*record);
}

std::vector<PendingEvent> PhysicsWorld::Forget(Collider2D& collider) {
    ColliderRecord* record = RecordOf(collider);
    if (record == nullptr) return {};
    Disable(collider);
    // Whatever still waits to be told about this collider is told now, while it exists.
    std::vector<PendingEvent> ends;
    std::vector<PendingEvent>& events = contacts_.events();
    auto involves = [&](const PendingEvent& event) { return event.a == &collider || event.b == &collider; };
    for (const PendingEvent& event : events) {
        if (involves(event) && event.kind == ContactEvent::End) ends.push_back(event);
    }
    events.erase(std::remove_if(events.begin(), events.end(), involves), events.end());
    for (const TouchingPair& pair : contacts_.TakePairsOf(collider))
        ends.push_back({ContactEvent::End, pair.a, pair.b});
    moved_.erase(std::remove(moved_.begin(), moved_.end(), record), moved_.end());
    Unwake(*record);
    box2d_.DestroyBody(record->body);
    record->body = nullptr;
    Recount(*record);
    const std::uint32_t slot = collider.physicsSlot_;
    collider.physicsSlot_ = 0;
    records_[slot - 1].reset();
    freeSlots_.push_back(slot);
    QUILLORUN_CHECK(colliderCount_ > 0, "every forgotten collider was counted");
    --colliderCount_;
    return ends;
}

void PhysicsWorld::ShapeChanged(Collider2D& collider) {
    ColliderRecord* record = RecordOf(collider);
    if (record == nullptr) return;
    record->shapeDirty = true;
    // A layer change comes this way too.
    solidBodies_.Resort();
    allBodies_.Resort();
    PoseChanged(collider);
}

void PhysicsWorld::PoseChanged(Collider2D& collider) {
    ColliderRecord* record = RecordOf(collider);
    if (record == nullptr) return;
    // Solid now, or still solid in the world until it is brought up to date (a solid turned
    // trigger): rays on its layer, or on the layer it was indexed with, wait for it.
    std::uint32_t layers = LayerMask::Of(collider.gameObject().layer()).value;
    if (record->indexed) layers |= LayerMask::Of(record->indexedLayer).value;
    movedLayers_ |= layers;
    if (!collider.isTrigger() || record->countedSolid || record->indexed) movedSolidLayers_ |= layers;
    if (record->poseQueued) return;
    record->poseQueued = true;
    moved_.push_back(record);
}

void PhysicsWorld::SyncMoved() {
    if (moved_.empty()) return;
    // Taken out first: bringing one up to date queues nothing new, but the loop stays plainly finite.
    std::vector<ColliderRecord*> moved = std::move(movedSpare_);
    moved.clear();
    moved.swap(moved_);
    movedSolidLayers_ = 0;
    movedLayers_ = 0;
    for (ColliderRecord* record : moved) {
        record->poseQueued = false;
        if (record->body == nullptr || !record->body->IsEnabled()) continue;  // brought up to date when enabled
        const Collider2D& collider = *record->collider;
        if (collider.isStatic() && !collider.isTrigger()) {
            SyncStatic(*record, collider.transform().lossyScale());
            Recount(*record);
            PresentMoved(*record);
        } else {
            SyncBody(*record);
        }
    }
    moved.clear();
    movedSpare_ = std::move(moved);
}

void PhysicsWorld::SyncBody(ColliderRecord& record) {
    const Collider2D& collider = *record.collider;
    b2Body& body = *record.body;
    const Transform& transform = collider.transform();
    const Vector3 scale = transform.lossyScale();
    if (record.indexed) {
        Unindex(record);
        record.shapeDirty = true;  // its fixtures are built afresh
    }
    const bool rebuild = record.shapeDirty || !(scale == record.builtScale);
    const Vector3 position = transform.position();
    const float angle = AngleOf(transform);
    // Told of a move that left it where it was (its parent was set to where it stood): Box2D
    // and its static partners have nothing new to learn.
    if (!rebuild && body.GetPosition() == b2Vec2(position.x, position.y) && body.GetAngle() == angle) {
        Recount(record);  // it may just have been switched back on
        return;
    }
    // Triggers, and former triggers that still have static partners, are checked against the
    // static index after the next step.
    if (collider.isTrigger() || !record.staticTouches.empty()) staticContacts_.Queue(record);
    if (rebuild) RebuildFixtures(record, scale);
    body.SetTransform({position.x, position.y}, angle);
    Wake(record);
    Recount(record);
    PresentMoved(record);
}

void PhysicsWorld::DestroyFixtures(ColliderRecord& record) {
    // Their touching contacts end through the listener; the pairs are orphaned, and go on if the
    // new fixtures touch the same colliders in the next step.
    rebuilding_ = record.collider;
    while (b2Fixture* fixture = record.body->GetFixtureList()) record.body->DestroyFixture(fixture);
    rebuilding_ = nullptr;
    record.axisCore.reset();
}

void PhysicsWorld::RebuildFixtures(ColliderRecord& record, Vector3 scale) {
    Collider2D& collider = *record.collider;
    DestroyFixtures(record);
    ScaledPieces pieces = ScalePieces(collider, collider.BuildPieces(), scale);
    b2FixtureDef def;
    def.isSensor = collider.isTrigger();
    def.density = 0.0f;
    for (const auto& points : pieces.loops) {
        b2ChainShape chain;
        chain.CreateLoop(points.data(), static_cast<int32>(points.size()));
        def.shape = &chain;
        record.body->CreateFixture(&def);
    }
    for (const auto& points : pieces.polygons) {
        b2PolygonShape polygon;
        polygon.Set(points.data(), static_cast<int32>(points.size()));
        def.shape = &polygon;
        record.body->CreateFixture(&def);
    }
    if (pieces.loops.empty() && pieces.polygons.size() == 1) record.axisCore = AxisCoreOf(pieces.polygons.front());
    record.builtScale = scale;
    record.shapeDirty = false;
}

void PhysicsWorld::SyncStatic(ColliderRecord& record, Vector3 scale) {
    Collider2D& collider = *record.collider;
    const Transform& transform = collider.transform();
    const Vector3 position3 = transform.position();
    const Vector2 position{position3.x, position3.y};
    const float angle = AngleOf(transform);
    if (record.indexed && !record.shapeDirty && scale == record.builtScale && position == record.indexedPosition &&
        angle == record.indexedAngle) {
        return;  // told of a pose change that changed nothing
    }
    if (record.indexed && !record.shapeDirty && !record.movedWarned) {
        record.movedWarned = true;
        Log::Error("static collider on \"", collider.gameObject().name(),
                   "\" moved; it is indexed again each time, which is slow");
    }
    Unindex(record);
    // It had fixtures (it was a trigger or not static): its contacts become orphans, taken up
    // by the index if the same triggers touch it there.
    if (record.body->GetFixtureList() != nullptr) DestroyFixtures(record);
    // As a solid it has no trigger partners of its own any more.
    if (!record.staticTouches.empty()) staticContacts_.Queue(record);
    const b2Transform xf(ToB2(position), b2Rot(angle));
    ScaledPieces pieces = ScalePieces(collider, collider.BuildPieces(), scale);
    for (auto* group : {&pieces.polygons, &pieces.loops}) {
        for (auto& points : *group) {
            for (b2Vec2& p : points) p = b2Mul(xf, p);
        }
    }
    statics_.Add(collider, collider.gameObject().layer(), pieces.polygons, pieces.loops);
    record.indexed = true;
    record.indexedLayer = collider.gameObject().layer();
    record.indexedPosition = position;
    record.indexedAngle = angle;
    record.builtScale = scale;
    record.shapeDirty = false;
    staticContacts_.Indexed(collider);
}

void PhysicsWorld::Unindex(ColliderRecord& record) {
    if (!record.indexed) return;
    record.indexed = false;
    statics_.Remove(*record.collider);
    staticContacts_.Unindexed(*record.collider);
}

void PhysicsWorld::Collide() {
    SyncMoved();
    // A step of no time: Box2D finds new pairs and updates those with a body awake, telling
    // the listener of each that begins or ends; nothing is moved or solved.
    box2d_.Step(0.0f, 0, 0);
    SleepAll();
    staticContacts_.Update();
    contacts_.EndOrphans();
}

void PhysicsWorld::LayersChanged() {
    // Pairs that exist already are filtered again at the next step, and pairs found again are
    // worked out whatever stood still.
    for (b2Body* body = box2d_.GetBodyList(); body != nullptr; body = body->GetNext()) {
        for (b2Fixture* fixture = body->GetFixtureList(); fixture != nullptr; fixture = fixture->GetNext()) {
            fixture->Refilter();
        }
        Wake(RecordOfBody(*body));
    }
    // Refiltering marks the proxies, but Box2D looks for new pairs only after a body moved:
    // setting one body where it is makes the next step look.
    for (b2Body* body = box2d_.GetBodyList(); body != nullptr; body = body->GetNext()) {
        if (body->GetFixtureList() == nullptr) continue;  // indexed: moving it would tell Box2D nothing
        body->SetTransform(body->GetPosition(), body->GetAngle());
        break;
    }
    // Pairs with static solids are found here, so every collider is checked again.
    staticContacts_.QueueAll();
}

}  // namespace engine
