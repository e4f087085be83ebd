// The pairs of colliders whose trigger contact is on: a flat array walked every step for the
// stays, and an index by pair key for the begin and end events. Erasing moves the last pair
// into the gap.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/engine/Check.h"
#include "platform/engine/PairIndex.h"

namespace engine {

class Collider2D;

struct TouchingPair {
    std::uint64_t key = 0;  // the two collider ids, the lower first
    Collider2D* a = nullptr;
    Collider2D* b = nullptr;
    int touchingPieces = 0;  // a collider made of several pieces touches once per pair of pieces
    bool fresh = true;       // began in this step: gets a begin, not a stay
    bool orphaned = false;   // lost its pieces while a shape was rebuilt; ends unless they return
};

class PairTable final {
public:
    TouchingPair* Find(std::uint64_t key) {
        const std::size_t* slot = index_.Find(key);
        return slot != nullptr ? &pairs_[*slot] : nullptr;
    }
    // Adds a pair that is not in the table.
    void Insert(const TouchingPair& pair) {
        QUILLORUN_CHECK(index_.Find(pair.key) == nullptr, "a pair is in the table once");
        index_.Set(pair.key, pairs_.size());
        pairs_.push_back(pair);
    }
    void Erase(std::uint64_t key) {
        const std::size_t* found = index_.Find(key);
        if (found == nullptr) return;
        const std::size_t slot = *found;
        index_.Erase(key);
        if (slot + 1 != pairs_.size()) {
            pairs_[slot] = pairs_.back();
            index_.Set(pairs_[slot].key, slot);
        }
        pairs_.pop_back();
    }
    // Takes out every pair the predicate holds for, in the table's order.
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
    PairIndex index_;
    std::vector<TouchingPair> pairs_;
};

}  // namespace engine
