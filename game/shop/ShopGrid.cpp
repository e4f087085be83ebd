/*
 * Recomputes every active child's cell from its place among the active children, so hiding or
 * removing one closes the gap.
 */
#include "game/shop/ShopGrid.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace game {

void ShopGrid::Arrange() {
    // Keeps the division and remainder below valid when columns is zero or negative.
    const int perRow = columns > 0 ? columns : 1;
    int index = 0;
    for (engine::Transform* child : transform().children()) {
        auto* rect = child->gameObject().GetComponent<engine::RectTransform>();
        if (rect == nullptr || !child->gameObject().activeSelf()) continue;
        const float column = static_cast<float>(index % perRow);
        const float row = static_cast<float>(index / perRow);
        // With the default sizes and four columns, index 5 is column 1, row 1, placed at (154,
        // 154).
        rect->Pin({0, 0}, {column * (cellSize.x + spacing.x), row * (cellSize.y + spacing.y)}, cellSize, {0, 0});
        ++index;
    }
}

}  // namespace game
