#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// Where each touching pair of colliders sits in the physics world's flat list, by the pair's key
// (the two collider ids). Looked up for every static partner of every moving trigger in each
// step, where a node-based map chases a pointer per lookup: open addressing with linear probing
// instead. Key 0 marks a free slot (collider ids start at 1, so no pair has it).
class PairIndex final {
public:
    const std::size_t* Find(std::uint64_t key) const {
        if (slots_.empty()) return nullptr;
        for (std::size_t i = Home(key);; i = (i + 1) & mask_) {
            if (slots_[i].key == key) return &slots_[i].value;
            if (slots_[i].key == 0) return nullptr;
        }
    }
    // Sets the slot of a key, adding it if absent.
    void Set(std::uint64_t key, std::size_t value) {
        if ((count_ + 1) * 2 > slots_.size()) Grow();
        std::size_t i = Home(key);
        while (slots_[i].key != 0 && slots_[i].key != key) i = (i + 1) & mask_;
        if (slots_[i].key == 0) ++count_;
        slots_[i] = {key, value};
    }
    void Erase(std::uint64_t key) {
        if (slots_.empty()) return;
        std::size_t hole = Home(key);
        while (slots_[hole].key != key) {
            if (slots_[hole].key == 0) return;
            hole = (hole + 1) & mask_;
        }
        // Later keys of the same run move back into the hole, so that no probe stops short.
        for (std::size_t next = (hole + 1) & mask_; slots_[next].key != 0; next = (next + 1) & mask_) {
            const std::size_t home = Home(slots_[next].key);
            // Movable unless its home lies cyclically after the hole, up to where it sits.
            const bool homeAfterHole = hole <= next ? (hole < home && home <= next) : (hole < home || home <= next);
            if (homeAfterHole) continue;
            slots_[hole] = slots_[next];
            hole = next;
        }
        slots_[hole] = {};
        --count_;
    }

private:
    struct Slot {
        std::uint64_t key = 0;
        std::size_t value = 0;
    };
    std::size_t Home(std::uint64_t key) const {
        // Fibonacci hashing spreads ids that differ in a few low bits of either half.
        return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 32u) & mask_;
    }
    void Grow() {
        std::vector<Slot> old = std::move(slots_);
        slots_.assign(old.empty() ? 16 : old.size() * 2, Slot{});
        mask_ = slots_.size() - 1;
        count_ = 0;
        for (const Slot& slot : old) {
            if (slot.key != 0) Set(slot.key, slot.value);
        }
    }
    std::vector<Slot> slots_;
    std::size_t mask_ = 0;
    std::size_t count_ = 0;
};

}  // namespace engine
