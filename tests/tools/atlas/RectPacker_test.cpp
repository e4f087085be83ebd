// The packer: every rectangle lands inside its page, never closer than the padding to another,
// on as few pages as the sizes allow, the same way every run.
#include "tools/atlas/RectPacker.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tools::atlas {
namespace {

struct PackCase {
    std::string name;
    std::vector<RectSize> sizes;
    int maxPage;
    std::size_t pages;  // how many pages the sizes need
};

// Googletest finds this by its name and argument type and prints the case's name instead of the
// raw bytes of the struct.
void PrintTo(const PackCase& packCase, std::ostream* out) { *out << packCase.name; }

std::vector<RectSize> Repeat(RectSize size, int count) {
    return std::vector<RectSize>(static_cast<std::size_t>(count), size);
}

// Sprite-like sizes from a fixed linear congruential sequence: varied, yet the same every run.
std::vector<RectSize> Mixed(int count, int largest) {
    std::vector<RectSize> sizes;
    std::uint32_t state = 12345;
    auto next = [&] {
        // Unsigned arithmetic wraps at 32 bits, which the sequence relies on. The low bits of such
        // a sequence repeat quickly, so the next line drops eight of them before taking a value
        // from 1 to largest.
        state = state * 1664525u + 1013904223u;
        return static_cast<int>((state >> 8) % static_cast<std::uint32_t>(largest)) + 1;
    };
    // Values in braces are evaluated left to right, so width is drawn before height with every
    // compiler.
    for (int i = 0; i < count; ++i) sizes.push_back(RectSize{next(), next()});
    return sizes;
}

class RectPackerTest : public testing::TestWithParam<PackCase> {};

TEST_P(RectPackerTest, KeepsRectanglesApartAndOnTheirPages) {
    const PackCase& c = GetParam();
    constexpr int kPadding = 2;
    const PackResult result = RectPacker(c.maxPage, kPadding).Pack(c.sizes);
    // Placement i belongs to size i, whatever order the packer works in, and the loops below rely
    // on that.
    ASSERT_EQ(result.placements.size(), c.sizes.size());
    EXPECT_EQ(result.pages.size(), c.pages);
    for (const RectSize& page : result.pages) {
        EXPECT_LE(page.width, c.maxPage);
        EXPECT_LE(page.height, c.maxPage);
    }
    for (std::size_t i = 0; i < c.sizes.size(); ++i) {
        const Placement& a = result.placements[i];
        // Stops the test before a wrong page number is used as an index.
        ASSERT_LT(static_cast<std::size_t>(a.page), result.pages.size());
        const RectSize& page = result.pages[static_cast<std::size_t>(a.page)];
        EXPECT_GE(a.x, 0);
        EXPECT_GE(a.y, 0);
        EXPECT_LE(a.x + c.sizes[i].width, page.width) << "rectangle " << i;
        EXPECT_LE(a.y + c.sizes[i].height, page.height) << "rectangle " << i;
        // Starting at i + 1 checks each pair once and does not compare a rectangle with itself.
        for (std::size_t j = i + 1; j < c.sizes.size(); ++j) {
            const Placement& b = result.placements[j];
            if (a.page != b.page) continue;
            // Apart means a gap of at least the padding along one axis.
            const bool apartX = a.x + c.sizes[i].width + kPadding <= b.x || b.x + c.sizes[j].width + kPadding <= a.x;
            // With a padding of 2, a tile 62 high at y 0 is clear of one that starts at y 64 or
            // lower down. One axis is enough, so neighbours in a row may share the same y.
            const bool apartY = a.y + c.sizes[i].height + kPadding <= b.y || b.y + c.sizes[j].height + kPadding <= a.y;
            EXPECT_TRUE(apartX || apartY) << "rectangles " << i << " and " << j << " are closer than the padding";
        }
    }
}

// Padding lies between rectangles, not along the page edge, so 256 x 256 fills a 256 page. Four
// tiles of 62 with three gaps of 2 take 254, so sixteen fit on a page and the seventeenth needs
// another. Two of the 600 squares would need 1202 pixels, over 1024, so each gets its own page.
INSTANTIATE_TEST_SUITE_P(
    Sizes, RectPackerTest,
    testing::Values(PackCase{"OneSmall", {{10, 20}}, 2048, 1}, PackCase{"ExactlyAPage", {{256, 256}}, 256, 1},
                    PackCase{"FullPageThenTiny", {{256, 256}, {1, 1}}, 256, 2},
                    PackCase{"SixteenTilesOnOnePage", Repeat({62, 62}, 16), 256, 1},
                    PackCase{"SeventeenTilesSpill", Repeat({62, 62}, 17), 256, 2},
                    PackCase{"WideAndTall", {{400, 8}, {8, 400}, {400, 8}, {8, 400}, {30, 30}}, 512, 1},
                    PackCase{"OnePerPage", Repeat({600, 600}, 3), 1024, 3},
                    PackCase{"ManyMixedFillOnePage", Mixed(300, 90), 1024, 1}),
    [](const testing::TestParamInfo<PackCase>& param) { return param.param.name; });

TEST(RectPacker, PacksTheSameWayEveryRunAndShrinksPagesToAPowerOfTwo) {
    const std::vector<RectSize> sizes = Mixed(40, 60);
    const PackResult first = RectPacker(2048, 2).Pack(sizes);
    const PackResult second = RectPacker(2048, 2).Pack(sizes);
    ASSERT_EQ(first.pages.size(), 1u);
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        EXPECT_EQ(first.placements[i].x, second.placements[i].x);
        EXPECT_EQ(first.placements[i].y, second.placements[i].y);
    }
    // 40 rectangles of at most 60x60 cover well under 512x512, so the page is not left at 2048.
    const RectSize page = first.pages[0];
    // Limits the area, not each side, so 1024 x 256 would pass as well.
    EXPECT_LE(page.width * page.height, 512 * 512);
    // A power of two has a single bit set, so clearing the lowest one leaves zero: 512 & 511 is 0,
    // while 384 & 383 is 256.
    EXPECT_EQ(page.width & (page.width - 1), 0);
    EXPECT_EQ(page.height & (page.height - 1), 0);
}

TEST(RectPacker, RefusesWhatCannotFit) {
    const RectPacker packer(512, 2);
    // One pixel too wide is enough to be refused, and so is a side of zero on the next line; both
    // throw instead of being skipped.
    EXPECT_THROW(packer.Pack({{513, 10}}), std::invalid_argument);
    EXPECT_THROW(packer.Pack({{10, 0}}), std::invalid_argument);
}

}  // namespace
}  // namespace tools::atlas
