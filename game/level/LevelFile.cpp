/*
 * Turns cells into world positions and looks up grid values by cell.
 */
#include "game/level/LevelFile.h"

namespace game {

engine::Vector2 LevelFile::CellCenter(int column, int row) {
    const float half = kCellSize * 0.5f;
    // Rows count downwards but y points up, hence the minus: cell (2, 1) has its centre at (1.40,
    // -0.84).
    return {static_cast<float>(column) * kCellSize + half, -(static_cast<float>(row) * kCellSize) - half};
}

int LevelFile::ValueAt(const std::optional<LevelGridLayer>& layer, int column, int row) const {
    if (!layer || column < 0 || row < 0 || column >= width || row >= height) return 0;
    const auto index =
        static_cast<std::size_t>(row) * static_cast<std::size_t>(width) + static_cast<std::size_t>(column);
    // Data shorter than the map reads as empty cells.
    return index < layer->data.size() ? layer->data[index] : 0;
}

}  // namespace game
