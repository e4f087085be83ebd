// Picking ground and platform tiles from the neighbours, and covering solid cells with
// rectangles.
#include "game/level/SketchTiler.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "game/level/SolidRectangles.h"

namespace game {
namespace {

// Tiles of a small [map] grid written as rows.
std::vector<int> Tiles(const std::vector<std::string>& rows) {
    // The cells go in row by row, so all rows of a case must be as long as the first, which alone
    // sets the width.
    const SketchLegend legend = SketchLegend::Default();
    const int width = static_cast<int>(rows.front().size());
    std::vector<const LegendEntry*> cells;
    for (const std::string& row : rows) {
        for (const char c : row) cells.push_back(legend.Find(SketchLayer::Map, c));
    }
    return SketchTiler::MapValues(cells, width, static_cast<int>(rows.size()));
}

TEST(SketchTiler, GroundGetsEdgesCornersAndFill) {
    struct Case {
        const char* shape;
        std::vector<std::string> rows;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {"a block with air all round",
         {".....", ".###.", ".###.", ".###.", "....."},
         {0, 0, 0, 0, 0, 0, 1, 2, 3, 0, 0, 4, 5, 6, 0, 0, 7, 8, 9, 0, 0, 0, 0, 0, 0}},
        {"ground running past the map's sides and bottom", {"...", "###", "###"}, {0, 0, 0, 2, 2, 2, 5, 5, 5}},
        {"a one-cell strip takes the top row", {"...", ".#.", "..."}, {0, 0, 0, 0, 1, 0, 0, 0, 0}},
        {"a wall rising left of a ground top", {"##..", "##..", "####"}, {5, 6, 0, 0, 5, 6, 0, 0, 5, 16, 2, 2}},
        {"a wall rising right of a ground top (no mirrored tile)", {"..##", "####"}, {0, 0, 4, 5, 2, 2, 5, 5}},
        {"platforms", {"=.==.===", "........"}, {12, 0, 11, 13, 0, 11, 12, 13, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"fixed tiles and decorations", {"X*!.", "...."}, {10, 14, 15, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) EXPECT_EQ(Tiles(c.rows), c.expected) << c.shape;
}

// Pipes are drawn as pipes, not as blocks: a standing pipe's mouth on its open top, its
// tube below, in left and right halves; a side pipe (marked by its pipe rectangle) along the
// row with its mouth at its open left end, in top and bottom halves.
TEST(SketchTiler, PipesGetTheirMouthAndTubeInHalves) {
    const SketchLegend legend = SketchLegend::Default();
    auto cellsOf = [&legend](const std::vector<std::string>& rows) {
        std::vector<const LegendEntry*> cells;
        for (const std::string& row : rows) {
            for (const char c : row) cells.push_back(legend.Find(SketchLayer::Map, c));
        }
        return cells;
    };
    const std::vector<std::string> standing{".PP..PPPP", ".PP..PPPP", "#########"};
    EXPECT_EQ(
        SketchTiler::MapValues(cellsOf(standing), 9, 3),
        (std::vector<int>{0, 17, 18, 0, 0, 17, 18, 17, 18, 0, 19, 20, 0, 0, 19, 20, 19, 20, 2, 2, 2, 2, 2, 2, 2, 2, 2}))
        << "two pipes side by side pair their columns from the left";

    const std::vector<std::string> side{"..PPP#", "..PPP#", "######"};
    std::vector<bool> sideways(18, false);
    for (int r = 0; r < 2; ++r) {
        for (int c = 1; c < 5; ++c) sideways[static_cast<std::size_t>(r * 6 + c)] = true;  // the pipe's rectangle
    }
    EXPECT_EQ(SketchTiler::MapValues(cellsOf(side), 6, 3, sideways),
              (std::vector<int>{0, 0, 21, 23, 23, 4, 0, 0, 22, 24, 24, 4, 2, 2, 2, 2, 2, 5}));
    EXPECT_EQ(SketchTiler::MapValues(cellsOf(side), 6, 3)[2], 17) << "without its rectangle it stands";
}

TEST(SolidRectangles, CoverEverySolidCellExactlyOnce) {
    // The fixed seed gives the same grids on every run. Unsigned arithmetic wraps by definition,
    // so the overflow is harmless.
    std::uint32_t seed = 12345;
    for (int trial = 0; trial < 50; ++trial) {
        // The sizes cycle separately, so thin shapes turn up too: trial 13 is 1 wide and 7 high.
        const int width = 1 + trial % 13;
        const int height = 1 + trial % 7;
        std::vector<bool> solid(static_cast<std::size_t>(width * height));
        // A vector<bool> hands out temporary proxies, which auto& could not bind to.
        for (auto&& cell : solid) {
            seed = seed * 1664525u + 1013904223u;
            cell = (seed >> 16) % 3 != 0;
        }
        std::vector<int> covered(solid.size(), 0);
        for (const CellRectangle& box : SolidRectangles::Cover(solid, width, height)) {
            ASSERT_GT(box.width, 0);
            ASSERT_GT(box.height, 0);
            for (int r = box.row; r < box.row + box.height; ++r) {
                for (int c = box.column; c < box.column + box.width; ++c) {
                    // This has to stop the test before the count below, since a box reaching past
                    // the right side would otherwise be counted in the next row.
                    ASSERT_TRUE(c < width && r < height);
                    ++covered[static_cast<std::size_t>(r * width + c)];
                }
            }
        }
        for (std::size_t i = 0; i < solid.size(); ++i) EXPECT_EQ(covered[i], solid[i] ? 1 : 0) << trial << " " << i;
    }
}

TEST(SolidRectangles, GroundWithGapsIsOneRectanglePerStretch) {
    // Two rows of ground, 20 wide, with gaps at 5-6 and 12.
    std::vector<bool> solid(40, true);
    // 20 + c is the same column in the second row. The stretches left are columns 0-4, 7-11 and
    // 13-19, and the checks below expect them from left to right.
    for (const int c : {5, 6, 12}) solid[static_cast<std::size_t>(c)] = solid[static_cast<std::size_t>(20 + c)] = false;
    const std::vector<CellRectangle> boxes = SolidRectangles::Cover(solid, 20, 2);
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].width, 5);
    EXPECT_EQ(boxes[0].height, 2);
    EXPECT_EQ(boxes[1].column, 7);
    EXPECT_EQ(boxes[2].column, 13);
    EXPECT_EQ(boxes[2].width, 7);
    EXPECT_TRUE(SolidRectangles::Cover(solid, 20, 3).empty());  // a size that does not match
}

}  // namespace
}  // namespace game
