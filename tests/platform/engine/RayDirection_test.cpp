#include "platform/engine/RayDirection.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

using engine::RayDirection;
using engine::Vector2;

namespace {

// Same to the bit (a NaN only ever compared with a NaN).
void ExpectSame(float got, float expected, Vector2 direction) {
    if (std::isnan(expected)) {
        EXPECT_TRUE(std::isnan(got)) << direction;
        return;
    }
    EXPECT_EQ(std::bit_cast<std::uint32_t>(got), std::bit_cast<std::uint32_t>(expected))
        << direction << ": " << got << " for " << expected;
}

void ExpectAsDivided(Vector2 direction) {
    const RayDirection fast = RayDirection::Of(direction);
    const RayDirection general = RayDirection::Divided(direction);
    ExpectSame(fast.length, general.length, direction);
    // The unit is used only past the length check of a ray.
    if (!(general.length > 1e-5f)) return;
    ExpectSame(fast.unit.x, general.unit.x, direction);
    ExpectSame(fast.unit.y, general.unit.y, direction);
}

}  // namespace

TEST(RayDirection, AlongAnAxisIsExactlyTheDividedDirection) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float parts[] = {1.0f,    -1.0f,   0.5f,   -3.0f,   0.56f,    1e-5f,   1.0001e-5f, 9.99e-6f, 1e-19f,
                           1e-30f,  0x1p-60f, 0x1p-61f, 0x1p60f, 0x1p61f, 1e19f,   1e30f,      3.4e38f, inf,
                           -inf,    nan,     0.0f,   -0.0f,   1e-45f,  123.456f, -7.25e-3f};
    for (const float part : parts) {
        for (const float zero : {0.0f, -0.0f}) {
            ExpectAsDivided({zero, part});
            ExpectAsDivided({part, zero});
        }
    }
    // Off the axes nothing changes.
    ExpectAsDivided({1.0f, 1.0f});
    ExpectAsDivided({-0.3f, 2.0f});
    ExpectAsDivided({1e-7f, -1.0f});
    // A sweep over many magnitudes: the root of a square is the number itself.
    std::uint32_t state = 12345u;
    for (int i = 0; i < 20000; ++i) {
        state = state * 1664525u + 1013904223u;
        const float part = std::ldexp(1.0f + static_cast<float>(state >> 9) * 0x1p-23f, static_cast<int>(state % 140) - 70);
        ExpectAsDivided({0.0f, (state & 1u) != 0 ? part : -part});
        ExpectAsDivided({(state & 2u) != 0 ? part : -part, -0.0f});
    }
}
