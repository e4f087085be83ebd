/*
 * Keeps one table entry per touching pair of colliders, with a count of touching pieces, and
 * queues events only when a pair starts or ends, not when the count merely changes. KeyOf puts
 * both sides in id order first, so lookups and events agree however the pair was reported.
 */
#include "platform/engine/TriggerContacts.h"

#include <utility>

#include "platform/engine/Check.h"

namespace engine {

// Swaps the caller's copies in place, so the stored sides follow the key's order: ids 7 and 3 give
// 3 in the high half and 7 in the low.
std::uint64_t TriggerContacts::KeyOf(PairSide& a, PairSide& b) {
    QUILLORUN_CHECK(a.id != 0 && b.id != 0 && a.id != b.id, "a pair is of two colliders the world knows");
    if (a.id > b.id) std::swap(a, b);
    return (static_cast<std::uint64_t>(a.id) << 32u) | b.id;
}

void TriggerContacts::Touch(PairSide a, PairSide b, int delta, const Collider2D* rebuilding) {
    const std::uint64_t key = KeyOf(a, b);
    TouchingPair* pair = table_.Find(key);
    if (delta > 0) {
        if (pair == nullptr) {
            table_.Insert(TouchingPair{key, a.collider, b.collider, 1, true, false});
            events_.push_back({ContactEvent::Begin, a.collider, b.collider});
        } else {
            ++pair->touchingPieces;
            pair->orphaned = false;
        }
        return;
    }
    if (pair == nullptr) return;
    if (--pair->touchingPieces > 0) return;
    if (rebuilding == a.collider || rebuilding == b.collider) {
        // The entry stays at zero pieces with no End queued, so a returning piece raises it to 1
        // without a second Begin; otherwise EndOrphans drops it.
        pair->orphaned = true;
        return;
    }
    events_.push_back({ContactEvent::End, a.collider, b.collider});
    table_.Erase(key);
}

void TriggerContacts::SetTouching(PairSide a, PairSide b, int pieces) {
    QUILLORUN_CHECK(pieces > 0, "a touching pair touches with at least one pair of pieces");
    const std::uint64_t key = KeyOf(a, b);
    if (TouchingPair* pair = table_.Find(key)) {
        // Replaces the count instead of adding, so reporting the same pair repeatedly neither
        // inflates it nor queues another Begin.
        pair->touchingPieces = pieces;
        pair->orphaned = false;
        return;
    }
    table_.Insert(TouchingPair{key, a.collider, b.collider, pieces, true, false});
    events_.push_back({ContactEvent::Begin, a.collider, b.collider});
}

void TriggerContacts::End(PairSide a, PairSide b) {
    const std::uint64_t key = KeyOf(a, b);
    if (table_.Find(key) == nullptr) return;
    table_.Erase(key);
    events_.push_back({ContactEvent::End, a.collider, b.collider});
}

void TriggerContacts::EndOrphans() {
    for (const TouchingPair& pair :
         table_.TakeIf([](const TouchingPair& p) { return p.orphaned && p.touchingPieces <= 0; })) {
        events_.push_back({ContactEvent::End, pair.a, pair.b});
    }
}

std::vector<TouchingPair> TriggerContacts::TakePairsOf(const Collider2D& collider) {
    return table_.TakeIf([&](const TouchingPair& p) { return p.a == &collider || p.b == &collider; });
}

}  // namespace engine
