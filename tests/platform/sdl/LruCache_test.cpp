/*
 * Exercises a cache bounded both by number of entries and by total cost, given to the constructor
 * in that order. Inserting past either bound drops entries from the least recently used end, and
 * the tests tell which ones went by asking for keys afterwards. Find renews an entry's place in
 * that order while Contains does not, so the checks themselves can affect later evictions.
 */
#include "platform/sdl/LruCache.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

using engine::LruCache;

namespace {

TEST(LruCache, TheLeastRecentlyUsedEntryGoesFirst) {
    LruCache<std::string, int> cache(3, 1000);
    cache.Insert("a", 1, 1);
    cache.Insert("b", 2, 1);
    cache.Insert("c", 3, 1);
    ASSERT_NE(cache.Find("a"), nullptr);  // "a" is now the most recent; "b" the oldest
    cache.Insert("d", 4, 1);
    EXPECT_TRUE(cache.Contains("a"));
    EXPECT_FALSE(cache.Contains("b"));
    EXPECT_TRUE(cache.Contains("c"));
    EXPECT_TRUE(cache.Contains("d"));
    // The order is now c, a, d from oldest to newest, and the Contains calls above have not
    // changed it. Had they counted as uses, "a" would have been the oldest and gone instead of
    // "c".
    cache.Insert("e", 5, 1);
    EXPECT_FALSE(cache.Contains("c"));
    EXPECT_EQ(cache.size(), 3u);
    EXPECT_EQ(cache.evictions(), 2u);
    EXPECT_EQ(*cache.Find("a"), 1);
}

TEST(LruCache, TheCostBoundEvictsAsManyAsNeeded) {
    LruCache<int, std::string> cache(100, 10);
    cache.Insert(1, "one", 4);
    cache.Insert(2, "two", 4);
    cache.Insert(3, "three", 2);
    EXPECT_EQ(cache.totalCost(), 10u);
    cache.Insert(4, "four", 7);  // 17 > 10: 1 and 2 go, 3 + 4 = 9 stays
    EXPECT_FALSE(cache.Contains(1));
    EXPECT_FALSE(cache.Contains(2));
    EXPECT_TRUE(cache.Contains(3));
    EXPECT_TRUE(cache.Contains(4));
    EXPECT_EQ(cache.totalCost(), 9u);
}

TEST(LruCache, AnEntryOverTheBoundAloneStaysUntilTheNextOne) {
    LruCache<int, int> cache(10, 10);
    cache.Insert(1, 1, 3);
    // Even with entry 1 evicted the cost of 50 exceeds the bound of 10, but the entry just
    // inserted is never the one dropped, so the caller can use it.
    cache.Insert(2, 2, 50);
    EXPECT_FALSE(cache.Contains(1));
    ASSERT_NE(cache.Find(2), nullptr);
    EXPECT_EQ(cache.totalCost(), 50u);
    cache.Insert(3, 3, 1);
    EXPECT_FALSE(cache.Contains(2));
    EXPECT_EQ(cache.totalCost(), 1u);
}

TEST(LruCache, ReplacingAKeyKeepsOneEntryWithTheNewCost) {
    LruCache<std::string, int> cache(2, 100);
    cache.Insert("x", 1, 30);
    cache.Insert("y", 2, 30);
    // The old cost is taken off before the new one is added: 60 - 30 + 5 = 35. No entry is
    // evicted, as the count stays at 2.
    cache.Insert("x", 9, 5);
    EXPECT_EQ(cache.size(), 2u);
    EXPECT_EQ(cache.totalCost(), 35u);
    EXPECT_EQ(*cache.Find("x"), 9);
    cache.Insert("z", 3, 1);  // "y" is now the oldest
    EXPECT_FALSE(cache.Contains("y"));
    EXPECT_TRUE(cache.Contains("x"));
}

TEST(LruCache, EvictingDestroysTheValue) {
    auto watched = std::make_shared<int>(7);
    std::weak_ptr<int> watch = watched;
    LruCache<int, std::shared_ptr<int>> cache(1, 100);
    // Moving the pointer in leaves the cache as the only owner. A copy kept by the test would hold
    // the value alive and the expiry check below would fail.
    cache.Insert(1, std::move(watched), 1);
    EXPECT_FALSE(watch.expired());
    cache.Insert(2, std::make_shared<int>(8), 1);
    EXPECT_TRUE(watch.expired());
    cache.Clear();
    EXPECT_EQ(cache.size(), 0u);
    EXPECT_EQ(cache.totalCost(), 0u);
}

}  // namespace
