// The trigger contacts of the physics world: which pairs of colliders touch, and the begin and
// end events waiting to be handed out after the step. Box2D's contact listener reports the
// pairs it holds (a collider of several pieces touches once per pair of pieces); the world
// reports the pairs of triggers with the static solids it keeps apart from Box2D.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/PairTable.h"

namespace engine {

class Collider2D;

// One side of a pair: the collider, and the id the world gave it (ids order a pair's sides).
struct PairSide {
    Collider2D* collider;
    std::uint32_t id;
};

enum class ContactEvent { Begin, End };

struct PendingEvent {
    ContactEvent kind;
    Collider2D* a;
    Collider2D* b;
};

class TriggerContacts final {
public:
    // A pair of pieces of the two colliders began (+1) or stopped (-1) touching. A pair whose
    // last pieces stop while `rebuilding` has its shape rebuilt is orphaned instead of ended:
    // it goes on if the new pieces touch again in the next step.
    void Touch(PairSide a, PairSide b, int delta, const Collider2D* rebuilding);
    // The pair touches with this many pieces now (begins if it did not touch).
    void SetTouching(PairSide a, PairSide b, int pieces);
    // Ends the pair if it touches.
    void End(PairSide a, PairSide b);
    // Ends the orphaned pairs whose pieces did not come back.
    void EndOrphans();
    // Takes out every pair the collider is in, without events.
    std::vector<TouchingPair> TakePairsOf(const Collider2D& collider);

    PairTable& table() { return table_; }
    std::vector<PendingEvent>& events() { return events_; }

private:
    static std::uint64_t KeyOf(PairSide& a, PairSide& b);

    PairTable table_;
    std::vector<PendingEvent> events_;
};

}  // namespace engine
