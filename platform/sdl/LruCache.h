// A bounded map that forgets the entries used least recently: at most `maxEntries` of them
// and at most `maxCost` in total (each entry says what it costs, e.g. its texels). The text
// back-end keeps its rendered lines in one, so a screen of changing numbers cannot grow the
// texture memory without end. Owns its values; evicting one destroys it.
#pragma once

#include <cstddef>
#include <functional>
#include <list>
#include <unordered_map>
#include <utility>

namespace engine {

template <typename Key, typename Value, typename Hash = std::hash<Key>>
class LruCache final {
public:
    LruCache(std::size_t maxEntries, std::size_t maxCost) : maxEntries_(maxEntries), maxCost_(maxCost) {}

    // The value, now the most recently used; nullptr when absent.
    Value* Find(const Key& key) {
        const auto found = index_.find(key);
        if (found == index_.end()) return nullptr;
        entries_.splice(entries_.begin(), entries_, found->second);
        return &found->second->value;
    }

    bool Contains(const Key& key) const { return index_.count(key) != 0; }

    // Adds (or replaces) an entry as the most recent, then evicts the oldest others until the
    // bounds hold. The new entry itself stays even when it alone is over the cost bound:
    // the caller is about to use it.
    Value& Insert(const Key& key, Value value, std::size_t cost) {
        Erase(key);
        entries_.push_front(Entry{key, std::move(value), cost});
        index_.emplace(key, entries_.begin());
        totalCost_ += cost;
        while (entries_.size() > 1 && (entries_.size() > maxEntries_ || totalCost_ > maxCost_)) EvictOldest();
        return entries_.front().value;
    }

    void Erase(const Key& key) {
        const auto found = index_.find(key);
        if (found == index_.end()) return;
        totalCost_ -= found->second->cost;
        entries_.erase(found->second);
        index_.erase(found);
    }

    void Clear() {
        index_.clear();
        entries_.clear();
        totalCost_ = 0;
    }

    std::size_t size() const { return entries_.size(); }
    std::size_t totalCost() const { return totalCost_; }
    std::size_t evictions() const { return evictions_; }

private:
    struct Entry {
        Key key;
        Value value;
        std::size_t cost;
    };

    void EvictOldest() {
        totalCost_ -= entries_.back().cost;
        index_.erase(entries_.back().key);
        entries_.pop_back();
        ++evictions_;
    }

    std::size_t maxEntries_;
    std::size_t maxCost_;
    std::size_t totalCost_ = 0;
    std::size_t evictions_ = 0;
    std::list<Entry> entries_;  // most recent first
    std::unordered_map<Key, typename std::list<Entry>::iterator, Hash> index_;
};

}  // namespace engine
