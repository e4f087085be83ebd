#include "platform/engine/AxisBoxRay.h"

namespace engine {

bool AxisBoxRay::Describe(const b2PolygonShape& polygon, AxisBoxRay& box) {
    if (polygon.m_count != 4) return false;
    AxisBoxRay described;
    std::size_t xCount = 0;
    std::size_t yCount = 0;
    for (int32 i = 0; i < 4; ++i) {
        const b2Vec2& normal = polygon.m_normals[i];
        const bool alongX = normal.y == 0.0f && (normal.x == 1.0f || normal.x == -1.0f);
        const bool alongY = normal.x == 0.0f && (normal.y == 1.0f || normal.y == -1.0f);
        if (!alongX && !alongY) return false;
        // A box has two edges facing along each axis; the casts along an axis count on it.
        if ((alongX ? xCount : yCount) == 2) return false;
        const Edge edge{alongX ? normal.x : normal.y, alongX ? polygon.m_vertices[i].x : polygon.m_vertices[i].y,
                        alongY, normal};
        described.edges_[static_cast<std::size_t>(i)] = edge;
        if (alongX) {
            described.xEdges_[xCount++] = edge;
        } else {
            described.yEdges_[yCount++] = edge;
        }
    }
    // And those two face opposite ways: one bounds the box below, the other above.
    const auto span = [](const Pair& edges, Span& bounds) {
        if (edges[0].sign == edges[1].sign) return false;
        const bool firstIsLower = edges[0].sign < 0.0f;
        bounds = {firstIsLower ? edges[0].offset : edges[1].offset, firstIsLower ? edges[1].offset : edges[0].offset};
        return true;
    };
    if (!span(described.xEdges_, described.xSpan_) || !span(described.yEdges_, described.ySpan_)) return false;
    box = described;
    return true;
}

}  // namespace engine
