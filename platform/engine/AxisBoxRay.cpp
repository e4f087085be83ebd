#include "platform/engine/AxisBoxRay.h"

namespace engine {

AxisBoxRay::AxisBoxRay(const CoreBox& box) {
    // Right, top, left, bottom: counter-clockwise from the lowest right corner.
    const Edge right{1.0f, box.upper.x, false, {1.0f, 0.0f}};
    const Edge top{1.0f, box.upper.y, true, {0.0f, 1.0f}};
    const Edge left{-1.0f, box.lower.x, false, {-1.0f, 0.0f}};
    const Edge bottom{-1.0f, box.lower.y, true, {0.0f, -1.0f}};
    edges_ = {right, top, left, bottom};
    xEdges_ = {right, left};
    yEdges_ = {top, bottom};
    xSpan_ = {box.lower.x, box.upper.x};
    ySpan_ = {box.lower.y, box.upper.y};
}

}  // namespace engine
