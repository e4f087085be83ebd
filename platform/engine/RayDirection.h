// The unit direction of a ray and the length of the direction it was given. Nearly every ray
// in play runs along an axis (a body's probes), and for those the square root and the division
// are skipped: the result is the same to the bit.
#pragma once

#include <cmath>

#include "platform/engine/Vector.h"

namespace engine {

struct RayDirection {
    Vector2 unit;
    float length = 0.0f;  // of the direction given; the unit is meaningless when it is 0

    static RayDirection Of(Vector2 direction) {
        // With one part zero the squared length is the other part squared, and the root of a
        // square is the part itself as long as the square neither overflows nor loses bits
        // to underflow; the part divided by itself is exactly one, and zero stays zero.
        if (direction.x == 0.0f && ExactlySquared(direction.y)) {
            return {{direction.x, direction.y > 0.0f ? 1.0f : -1.0f}, std::fabs(direction.y)};
        }
        if (direction.y == 0.0f && ExactlySquared(direction.x)) {
            return {{direction.x > 0.0f ? 1.0f : -1.0f, direction.y}, std::fabs(direction.x)};
        }
        return Divided(direction);
    }

    // The general way, as Vector2::Normalized divides.
    static RayDirection Divided(Vector2 direction) {
        const float length = direction.Magnitude();
        return {direction / length, length};
    }

private:
    // Whether a part's square is a normal float: 2^-60 to 2^60 keeps it within 2^-120 to 2^120.
    static bool ExactlySquared(float part) {
        const float size = std::fabs(part);
        return size >= 0x1p-60f && size <= 0x1p60f;
    }
};

}  // namespace engine
