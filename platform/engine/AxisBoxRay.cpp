#include "platform/engine/AxisBoxRay.h"

namespace engine {

bool AxisBoxRay::Describe(const b2PolygonShape& polygon, AxisBoxRay& box) {
    if (polygon.m_count != 4) return false;
    AxisBoxRay described;
    for (int32 i = 0; i < 4; ++i) {
        const b2Vec2& normal = polygon.m_normals[i];
        const bool alongX = normal.y == 0.0f && (normal.x == 1.0f || normal.x == -1.0f);
        const bool alongY = normal.x == 0.0f && (normal.y == 1.0f || normal.y == -1.0f);
        if (!alongX && !alongY) return false;
        const auto index = static_cast<std::size_t>(i);
        described.edges_[index] = {alongX ? normal.x : normal.y,
                                   alongX ? polygon.m_vertices[i].x : polygon.m_vertices[i].y, alongY};
        described.normals_[index] = normal;
    }
    box = described;
    return true;
}

}  // namespace engine
