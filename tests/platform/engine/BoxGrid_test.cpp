#include "platform/engine/BoxGrid.h"

#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <set>
#include <utility>
#include <vector>

using engine::BoxGrid;
using engine::Vector2;

namespace {

bool Overlap(const BoxGrid::Box& a, const BoxGrid::Box& b) {
    return a.lower.x <= b.upper.x && b.lower.x <= a.upper.x && a.lower.y <= b.upper.y && b.lower.y <= a.upper.y;
}

std::set<std::uint32_t> Near(const BoxGrid& grid, const BoxGrid::Box& query) {
    std::set<std::uint32_t> seen;
    grid.ForEachNear(grid.Cover(query.lower, query.upper), [&](std::uint32_t index) { seen.insert(index); });
    return seen;
}

// A small deterministic sequence, the same on every platform.
struct Sequence {
    std::uint32_t state = 12345u;
    float Next(float lo, float hi) {
        state = state * 1664525u + 1013904223u;
        return lo + (hi - lo) * static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    }
};

TEST(BoxGrid, EveryBoxThatMeetsAQueryIsVisited) {
    Sequence random;
    std::vector<BoxGrid::Box> boxes;
    for (int i = 0; i < 200; ++i) {
        const Vector2 lower{random.Next(-20, 60), random.Next(-6, 6)};
        boxes.push_back({lower, {lower.x + random.Next(0, 3), lower.y + random.Next(0, 1.5f)}});
    }
    boxes.push_back({{0, 0}, {0, 0}});                    // a point
    boxes.push_back({{10.08f, 1.12f}, {10.64f, 1.68f}});  // exactly one map cell, edges on cell lines
    boxes.push_back({{-20, -6}, {60, -5}});               // a floor over more cells than a box may fill
    BoxGrid grid;
    grid.Build(boxes);
    ASSERT_EQ(grid.boxCount(), boxes.size());

    std::vector<BoxGrid::Box> queries;
    for (int i = 0; i < 2000; ++i) {
        const Vector2 lower{random.Next(-30, 70), random.Next(-10, 10)};
        // Mostly rays along an axis, as a body's probes are, and some boxes.
        const int kind = i % 3;
        const float length = random.Next(0, 4);
        const Vector2 upper = kind == 0   ? Vector2{lower.x + length, lower.y}
                              : kind == 1 ? Vector2{lower.x, lower.y + length}
                                          : Vector2{lower.x + length, lower.y + random.Next(0, 2)};
        queries.push_back({lower, upper});
    }
    // Queries that touch a box only at its edge or corner, and ones far beyond the grid.
    queries.push_back({{10.64f, 1.68f}, {11.0f, 2.0f}});
    queries.push_back({{9.0f, 1.12f}, {10.08f, 1.12f}});
    queries.push_back({{-1000, -1000}, {-999, -999}});
    queries.push_back({{1000, 1000}, {1000, 1003}});
    queries.push_back({{-1000, 0}, {1000, 0}});

    int met = 0;
    int anyMet = 0;
    for (const BoxGrid::Box& query : queries) {
        const std::set<std::uint32_t> seen = Near(grid, query);
        // AnyNear stops at the first box that passes, and agrees with asking every box.
        bool someBoxMeets = false;
        for (const BoxGrid::Box& box : boxes) someBoxMeets = someBoxMeets || Overlap(box, query);
        const auto meets = [&](std::uint32_t index) { return Overlap(boxes[index], query); };
        ASSERT_EQ(grid.AnyNear(grid.Cover(query.lower, query.upper), meets), someBoxMeets)
            << "query from " << query.lower << " to " << query.upper;
        anyMet += someBoxMeets ? 1 : 0;
        for (std::uint32_t i = 0; i < boxes.size(); ++i) {
            if (!Overlap(boxes[i], query)) continue;
            ++met;
            ASSERT_TRUE(seen.count(i) == 1)
                << "box " << i << " missed by the query from " << query.lower << " to " << query.upper;
        }
    }
    EXPECT_GT(met, 500);  // the queries did meet boxes
    EXPECT_GT(anyMet, 100);
    EXPECT_LT(anyMet, static_cast<int>(queries.size()));  // and some met none
}

TEST(BoxGrid, ShortQueriesLookAtFewCells) {
    std::vector<BoxGrid::Box> boxes;
    for (int column = 0; column < 100; ++column) {
        const float x = static_cast<float>(column) * BoxGrid::kDefaultCellSize;
        boxes.push_back({{x, 0}, {x + BoxGrid::kDefaultCellSize, BoxGrid::kDefaultCellSize}});
    }
    BoxGrid grid;
    grid.Build(boxes);
    // A probe shorter than a cell, inside one cell, covers that cell alone and sees its box
    // and at most its neighbours (which share the cell's edges).
    const BoxGrid::Box probe{{5.7f, 0.2f}, {5.7f, 0.45f}};
    EXPECT_EQ(grid.Cover(probe.lower, probe.upper).count(), 1u);
    EXPECT_LE(Near(grid, probe).size(), 3u);
    // A ray along the whole row covers every column.
    EXPECT_EQ(grid.Cover({0, 0.3f}, {56, 0.3f}).count(), 100u);
}

TEST(BoxGrid, OddContentIsKeptOrBoundedNotLost) {
    struct Case {
        const char* name;
        std::vector<BoxGrid::Box> boxes;
        BoxGrid::Box query;
        std::set<std::uint32_t> mustSee;
    };
    const Case cases[] = {
        {"nothing to index", {}, {{0, 0}, {1, 1}}, {}},
        {"solids a million units apart",
         {{{0, 0}, {1, 1}}, {{1e6f, 0}, {1e6f + 1, 1}}},
         {{1e6f + 0.5f, 0.5f}, {1e6f + 0.6f, 0.5f}},
         {1}},
        {"a box with no finite corner",
         {{{0, 0}, {1, 1}}, {{-INFINITY, 0}, {NAN, 1}}},
         {{0.5f, 0.5f}, {0.6f, 0.5f}},
         {0, 1}},
    };
    for (const Case& c : cases) {
        BoxGrid grid;
        grid.Build(c.boxes);
        const std::set<std::uint32_t> seen = Near(grid, c.query);
        for (const std::uint32_t index : c.mustSee) EXPECT_EQ(seen.count(index), 1u) << c.name << ": box " << index;
        for (const std::uint32_t index : seen) EXPECT_LT(index, c.boxes.size()) << c.name;
    }
    // Far-apart solids do not make a grid of billions of cells.
    BoxGrid wide;
    wide.Build({{{0, 0}, {1, 1}}, {{1e6f, 1e6f}, {1e6f + 1, 1e6f + 1}}});
    EXPECT_GT(wide.cellSize(), BoxGrid::kDefaultCellSize);
    EXPECT_LE(wide.Cover({0, 0}, {1e6f + 1, 1e6f + 1}).count(), BoxGrid::kMostCells);
}

// A grid built from boxes at height 0 has one row: CoverColumns gives what Cover gives for the
// same query at height 0, wherever it lies (beyond the edges, reversed, not finite).
TEST(BoxGrid, CoverColumnsOfOneRowIsCoverAtHeightZero) {
    const std::vector<std::vector<BoxGrid::Box>> grids = {
        {},
        {{{0, 0}, {1, 0}}, {{3.3f, 0}, {9.1f, 0}}, {{-2, 0}, {-1.5f, 0}}},
        {{{0, 0}, {500, 0}}, {{1e6f, 0}, {1e6f + 1, 0}}},  // wider than a box may be, and far apart
        {{{0, 0}, {1, 0}}, {{-INFINITY, 0}, {NAN, 0}}},
    };
    const std::pair<float, float> queries[] = {{0.5f, 0.5f}, {0.2f, 4.0f}, {4.0f, 0.2f}, {-50, -40},
                                               {2e6f, 3e6f}, {-INFINITY, INFINITY}, {NAN, 1.0f}, {1.0f, NAN}};
    for (const auto& boxes : grids) {
        BoxGrid grid;
        grid.Build(boxes);
        for (const auto& [lower, upper] : queries) {
            const BoxGrid::Cells expected = grid.Cover({lower, 0}, {upper, 0});
            const BoxGrid::Cells got = grid.CoverColumns(lower, upper);
            EXPECT_EQ(got.x0, expected.x0) << boxes.size() << " boxes, " << lower << " to " << upper;
            EXPECT_EQ(got.x1, expected.x1) << boxes.size() << " boxes, " << lower << " to " << upper;
            EXPECT_EQ(got.y0, expected.y0) << boxes.size() << " boxes, " << lower << " to " << upper;
            EXPECT_EQ(got.y1, expected.y1) << boxes.size() << " boxes, " << lower << " to " << upper;
        }
    }
}

}  // namespace
