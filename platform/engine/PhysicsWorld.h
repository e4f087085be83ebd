// The world behind Physics2D: a Box2D body for every collider, moved where its object is with
// SetTransform, and the static index for the level's solids, which never enter Box2D. A step of
// no time makes Box2D find the trigger contacts among its bodies (reported to its contact
// listener); the pairs of triggers with static solids are found here, over the index.
// Box2D is used only as a spatial index: nothing is ever simulated.
#pragma once

#include <array>
#include <box2d/box2d.h>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/BodyBoxes.h"
#include "platform/engine/BoxOverlap.h"
#include "platform/engine/Layers.h"
#include "platform/engine/StaticContacts.h"
#include "platform/engine/StaticIndex.h"
#include "platform/engine/TriggerContacts.h"
#include "platform/engine/Vector.h"

namespace engine {

class Collider2D;
class GameObject;
class Physics2D;

// What the world keeps of one collider.
struct ColliderRecord {
    Collider2D* collider = nullptr;
    b2Body* body = nullptr;
    std::uint32_t id = 0;  // unique over the world's life: pair keys are made of ids
    Vector3 builtScale{};
    bool shapeDirty = true;
    bool poseQueued = false;  // waits in the world's list of moved colliders
    // In the static index instead of having fixtures, and where and on what layer it was indexed
    // (its pieces filter rays by that layer).
    bool indexed = false;
    bool movedWarned = false;
    Vector2 indexedPosition{};
    float indexedAngle = 0.0f;
    int indexedLayer = 0;
    // A trigger's solid static partners, and whether it waits to be checked against them.
    std::vector<Collider2D*> staticTouches;
    bool recheckQueued = false;
    bool countedSolid = false;    // among the solids in Box2D
    bool countedPresent = false;  // among all the colliders in Box2D
    bool woken = false;           // awake in Box2D until the next step is over
    // Its one fixture's core in the body's frame, when that is a box along the axes.
    std::optional<CoreBox> axisCore;
    // A trigger's static pieces near it, kept while it stays inside the box they were looked up
    // for and the index does not change: most steps then skip the tree.
    std::vector<const StaticPiece*> candidates;
    b2AABB candidatesBox{};
    std::uint32_t candidatesGeneration = 0;
    // For each trigger callback (enter, stay, exit), which of its object's components (by
    // index) listen to it, and how many of the object's components have been looked at.
    std::array<std::vector<std::uint32_t>, 3> listeners;
    std::size_t componentsSeen = 0;
};

class PhysicsWorld final : public b2ContactListener, public b2ContactFilter {
public:
    explicit PhysicsWorld(const Physics2D& physics);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The record of a collider the world knows (its slot is set), nullptr otherwise.
    ColliderRecord* RecordOf(const Collider2D& collider);
    // The record of a collider that must be known (one in a touching pair).
    ColliderRecord& KnownRecordOf(const Collider2D& collider);
    // (Box2D hands out user data only from bodies it may change.)
    ColliderRecord& RecordOfBody(b2Body& body);
    Collider2D& ColliderOf(b2Fixture& fixture) { return *RecordOfBody(*fixture.GetBody()).collider; }

    void Enable(Collider2D& collider);
    void Disable(Collider2D& collider);
    // The collider goes away: the end events it is owed, to be handed to its partners.
    std::vector<PendingEvent> Forget(Collider2D& collider);
    void ShapeChanged(Collider2D& collider);
    void PoseChanged(Collider2D& collider);
    // Brings moved colliders up to date; queries and steps call it first.
    void SyncMoved();
    // Finds the trigger contacts after the moves: Box2D's, then those with static solids.
    void Collide();
    // The layer collision matrix changed: every pair is looked at again in the next step.
    void LayersChanged();

    // Whether a collider may wait in the moved list that a query with this mask must see.
    bool MovedMayMatter(LayerMask mask, bool hitTriggers) const {
        return ((hitTriggers ? movedLayers_ : movedSolidLayers_) & mask.value) != 0;
    }
    // Whether Box2D may hold what a ray looks for near its segment.
    bool BodiesMayHit(const b2AABB& segment, const GameObject* caster, LayerMask mask, bool hitTriggers) {
        return (hitTriggers ? allBodies_ : solidBodies_).MayHit(segment, caster, mask);
    }

    b2World& box2d() { return box2d_; }
    StaticIndex& statics() { return statics_; }
    TriggerContacts& contacts() { return contacts_; }
    std::size_t colliderCount() const { return colliderCount_; }

    // b2ContactFilter: only pairs with a trigger, of two objects whose layers collide.
    bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override;
    // b2ContactListener: Box2D's pairs of pieces that began or stopped touching.
    void BeginContact(b2Contact* contact) override { Touch(*contact, +1); }
    void EndContact(b2Contact* contact) override { Touch(*contact, -1); }

private:
    void Touch(b2Contact& contact, int delta);
    PairSide SideOf(ColliderRecord& record) { return {record.collider, record.id}; }

    // Bodies that moved or changed since the last step are awake; every other body sleeps, so
    // Box2D leaves a contact between two that stood still as it was.
    void Wake(ColliderRecord& record);
    void Unwake(ColliderRecord& record);
    void SleepAll();
    // Keeps a collider's place among the body boxes up to date with its body.
    void Recount(ColliderRecord& record);
    void PresentMoved(const ColliderRecord& record);

    // The static index's side: a static solid put in or taken out.
    void SyncStatic(ColliderRecord& record, Vector3 scale);
    void Unindex(ColliderRecord& record);
    void RebuildFixtures(ColliderRecord& record, Vector3 scale);
    void SyncBody(ColliderRecord& record);
    void DestroyFixtures(ColliderRecord& record);

    const Physics2D& physics_;
    b2World box2d_;
    StaticIndex statics_;
    TriggerContacts contacts_;
    StaticContacts staticContacts_{*this, physics_};
    BodyBoxes solidBodies_;  // a ray that passes triggers over can only find these in Box2D
    BodyBoxes allBodies_;

    std::vector<std::unique_ptr<ColliderRecord>> records_;  // by slot - 1
    std::vector<std::uint32_t> freeSlots_;
    std::uint32_t nextId_ = 1;
    std::size_t colliderCount_ = 0;

    std::vector<ColliderRecord*> moved_;
    std::vector<ColliderRecord*> movedSpare_;  // the other buffer of `moved_`, kept for its capacity
    // Layers of the colliders waiting in `moved_` (all of them, and those that are or are about
    // to be solid): a ray on none of them need not wait for them.
    std::uint32_t movedLayers_ = 0;
    std::uint32_t movedSolidLayers_ = 0;
    std::vector<ColliderRecord*> woken_;
    const Collider2D* rebuilding_ = nullptr;  // whose fixtures are being rebuilt: its pairs are orphaned
};

}  // namespace engine
