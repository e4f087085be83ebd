/*
 * Limits a view's centre on each axis separately.
 */
#include "game/camera/CameraBoundaries.h"

namespace game {

engine::Vector2 CameraBoundaries::Clamp(engine::Vector2 centre, float halfWidth, float halfHeight) const {
    return {ClampAxis(centre.x, Left, Right, halfWidth), ClampAxis(centre.y, Bottom, Top, halfHeight)};
}

float CameraBoundaries::ClampAxis(float value, float low, float high, float half) {
    const float lowest = low + half;
    const float highest = high - half;
    // Limits -10 and 10 with half 4 allow -6 to 6; with half 12 they cross (2 and -2), giving the
    // middle, 0.
    if (lowest > highest) return (low + high) * 0.5f;
    if (value < lowest) return lowest;
    if (value > highest) return highest;
    return value;
}

}  // namespace game
