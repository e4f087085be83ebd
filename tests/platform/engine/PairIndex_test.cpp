#include "platform/engine/PairIndex.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <unordered_map>
#include <utility>

namespace {

using engine::PairIndex;

// Keys as the physics world makes them: two small collider ids, the lower one in the high half.
std::uint64_t Key(std::uint32_t a, std::uint32_t b) { return (static_cast<std::uint64_t>(a) << 32u) | b; }

TEST(PairIndexTest, EmptyFindsNothingAndErasesNothing) {
    PairIndex index;
    EXPECT_EQ(index.Find(Key(1, 2)), nullptr);
    index.Erase(Key(1, 2));
    EXPECT_EQ(index.Find(Key(1, 2)), nullptr);
}

TEST(PairIndexTest, SetOverwritesAndEraseLeavesOthers) {
    PairIndex index;
    index.Set(Key(1, 2), 0);
    index.Set(Key(1, 3), 1);
    index.Set(Key(1, 2), 5);
    ASSERT_NE(index.Find(Key(1, 2)), nullptr);
    EXPECT_EQ(*index.Find(Key(1, 2)), 5u);
    index.Erase(Key(1, 2));
    EXPECT_EQ(index.Find(Key(1, 2)), nullptr);
    ASSERT_NE(index.Find(Key(1, 3)), nullptr);
    EXPECT_EQ(*index.Find(Key(1, 3)), 1u);
}

// Random sets and erases over a small pool of keys (so that runs collide, wrap around the end
// of the table and are erased from the middle), checked against a map after every operation.
TEST(PairIndexTest, MatchesAMapUnderRandomSetsAndErases) {
    for (const std::uint32_t ids : {4u, 12u, 40u, 300u}) {
        PairIndex index;
        std::unordered_map<std::uint64_t, std::size_t> expected;
        std::mt19937 random(ids);
        std::uniform_int_distribution<std::uint32_t> id(1, ids);
        for (int step = 0; step < 20000; ++step) {
            std::uint32_t a = id(random);
            std::uint32_t b = id(random);
            if (a > b) std::swap(a, b);
            const std::uint64_t key = Key(a, b);
            if (random() % 3 == 0) {
                index.Erase(key);
                expected.erase(key);
            } else {
                const std::size_t value = random() % 1000;
                index.Set(key, value);
                expected[key] = value;
            }
            const std::size_t* found = index.Find(key);
            ASSERT_EQ(found != nullptr, expected.count(key) == 1) << "ids " << ids << " step " << step;
        }
        for (std::uint32_t a = 1; a <= ids; ++a) {
            for (std::uint32_t b = a; b <= ids; ++b) {
                const auto want = expected.find(Key(a, b));
                const std::size_t* found = index.Find(Key(a, b));
                ASSERT_EQ(found != nullptr, want != expected.end()) << a << "," << b;
                if (found != nullptr) {
                    EXPECT_EQ(*found, want->second) << a << "," << b;
                }
            }
        }
    }
}

}  // namespace
