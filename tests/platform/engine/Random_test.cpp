/*
 * Checks that equal seeds replay one sequence while another seed departs from it, and that both
 * Range overloads keep to their bounds and cover them.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/engine/Random.h"

namespace {

TEST(Random, SameSeedSameSequence) {
    engine::Random a(42);
    engine::Random b(42);
    engine::Random c(43);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const std::uint32_t value = a.NextUInt();
        EXPECT_EQ(value, b.NextUInt());
        // Once a value differs, the short circuit stops drawing from c, so c falls out of step;
        // only the first mismatch matters.
        differs = differs || value != c.NextUInt();
    }
    EXPECT_TRUE(differs);
}

TEST(Random, RangesKeepTheirBounds) {
    engine::Random random(7);
    std::set<int> seen;
    float lowest = 1e9f;
    float highest = -1e9f;
    for (int i = 0; i < 20000; ++i) {
        const int n = random.Range(3, 7);
        ASSERT_GE(n, 3);
        ASSERT_LT(n, 7);
        seen.insert(n);
        const float f = random.Range(1.5f, 2.5f);
        ASSERT_GE(f, 1.5f);
        ASSERT_LE(f, 2.5f);
        lowest = std::min(lowest, f);
        highest = std::max(highest, f);
    }
    EXPECT_EQ(seen, (std::set<int>{3, 4, 5, 6}));
    EXPECT_LT(lowest, 1.51f);
    EXPECT_GT(highest, 2.49f);
    EXPECT_EQ(random.Range(5, 5), 5);
    // An empty or reversed range yields its first argument.
    EXPECT_EQ(random.Range(5, 2), 5);
    EXPECT_EQ(random.Range(2.0f, 2.0f), 2.0f);
}

}  // namespace
