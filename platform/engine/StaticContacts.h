// The trigger contacts of Box2D's triggers with the static solids kept in the static index,
// which Box2D never sees: worked out by the world after each step, for the triggers that moved
// or changed and those near solids that came or went, and put in the same table of touching
// pairs and the same list of events as Box2D's own.
#pragma once

#include <utility>
#include <vector>

namespace engine {

class Collider2D;
class Physics2D;
class PhysicsWorld;
struct ColliderRecord;

class StaticContacts final {
public:
    StaticContacts(PhysicsWorld& world, const Physics2D& physics);
    StaticContacts(const StaticContacts&) = delete;
    StaticContacts& operator=(const StaticContacts&) = delete;

    // A collider to check against the index after the next step (a moved trigger, or one that
    // still has static partners).
    void Queue(ColliderRecord& record);
    void Unqueue(ColliderRecord& record);
    // Every collider is checked again after the next step (the layer matrix changed).
    void QueueAll() { all_ = true; }
    // A static solid entered the index: the triggers near its pieces are checked.
    void Indexed(Collider2D& collider);
    // A static solid left the index: its pairs are orphaned, and go on only if the same
    // triggers touch it again once it is back.
    void Unindexed(Collider2D& collider);
    // Ends every pair of a trigger with static solids (or of a static solid with triggers), now.
    void EndPairsOf(ColliderRecord& record);
    // Brings the pairs of every queued collider up to date.
    void Update();

private:
    void Recheck(ColliderRecord& record);
    // For each static partner the trigger touches now, how many pairs of pieces touch.
    void CountTouches(ColliderRecord& record, std::vector<std::pair<Collider2D*, int>>& counts);

    PhysicsWorld& world_;
    const Physics2D& physics_;
    std::vector<ColliderRecord*> queued_;
    std::vector<Collider2D*> added_;  // indexed since the last step
    bool all_ = false;
    std::vector<std::pair<Collider2D*, int>> countsSpare_;
};

}  // namespace engine
