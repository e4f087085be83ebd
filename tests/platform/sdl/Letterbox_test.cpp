/*
 * Pins down how a 1280 x 720 picture is fitted into a window and how points and rectangles convert
 * between the two. Each case builds a Letterbox from a window size, then checks its scale and area
 * or sends coordinates through it. Window-to-logical conversion comes in two forms, a strict one
 * that gives nothing outside the picture and a clamped one that moves the point to the nearest
 * edge. Windows without a usable size are covered last.
 */
#include "platform/sdl/Letterbox.h"

#include <gtest/gtest.h>

using engine::Letterbox;
using engine::RectF;
using engine::Vector2;

namespace {

TEST(Letterbox, FitsTheLargest16By9AreaCentredInEveryWindow) {
    struct Case {
        int width, height;
        float scale;
        RectF area;
        bool fills;
    };
    // The scale is the smaller of width / 1280 and height / 720, and the spare space is halved and
    // rounded down to a whole pixel. For 1000 x 1000 the scale is 0.78125 and the height 562.5,
    // which leaves 437.5, so y is 218 rather than 218.75. For 1281 x 720 half of the one spare
    // column rounds to 0, which puts the bar on the right.
    const Case cases[] = {
        {1280, 720, 1.0f, {0, 0, 1280, 720}, true},
        {1920, 1080, 1.5f, {0, 0, 1920, 1080}, true},
        {1000, 1000, 0.78125f, {0, 218, 1000, 562.5f}, false},  // bars above and below
        {2400, 1080, 1.5f, {240, 0, 1920, 1080}, false},        // a tall phone: bars left and right
        {800, 600, 0.625f, {0, 75, 800, 450}, false},
        {1281, 720, 1.0f, {0, 0, 1280, 720}, false},  // one column of bar, on the right
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        const Letterbox box(c.width, c.height);
        EXPECT_FLOAT_EQ(box.scale(), c.scale);
        EXPECT_FLOAT_EQ(box.area().x, c.area.x);
        EXPECT_FLOAT_EQ(box.area().y, c.area.y);
        EXPECT_FLOAT_EQ(box.area().w, c.area.w);
        EXPECT_FLOAT_EQ(box.area().h, c.area.h);
        EXPECT_EQ(box.FillsWindow(), c.fills);
    }
}

TEST(Letterbox, MapsWindowPointsToLogicalOnesAndBack) {
    struct Case {
        int width, height;
        Vector2 window;
        Vector2 logical;
    };
    // Logical = (window - area origin) / scale. In the square window (499.25 - 218) / 0.78125 =
    // 360, and on the wide one (2159 - 240) / 1.5 = 1279.333, still below 1280 and so on the
    // picture.
    const Case cases[] = {
        {1280, 720, {0, 0}, {0, 0}},
        {1280, 720, {640, 360}, {640, 360}},
        {1920, 1080, {960, 540}, {640, 360}},
        {1920, 1080, {3, 1.5f}, {2, 1}},
        {1000, 1000, {0, 218}, {0, 0}},            // the picture's top-left corner
        {1000, 1000, {500, 499.25f}, {640, 360}},  // its centre
        {2400, 1080, {240, 0}, {0, 0}},
        {2400, 1080, {2159, 1079}, {1279.333333f, 719.333333f}},  // its last pixel
        {800, 600, {400, 300}, {640, 360}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height) + " at " + std::to_string(c.window.x) +
                     ", " + std::to_string(c.window.y));
        const Letterbox box(c.width, c.height);
        const auto logical = box.ToLogical(c.window);
        // ASSERT rather than EXPECT, because the lines below dereference the optional.
        ASSERT_TRUE(logical.has_value());
        EXPECT_NEAR(logical->x, c.logical.x, 1e-3f);
        EXPECT_NEAR(logical->y, c.logical.y, 1e-3f);
        // Going back from the computed logical point, not the table's rounded one, checks that the
        // two conversions are inverses.
        const Vector2 back = box.ToWindow(*logical);
        EXPECT_NEAR(back.x, c.window.x, 1e-3f);
        EXPECT_NEAR(back.y, c.window.y, 1e-3f);
    }
}

TEST(Letterbox, PointsInTheBarsAreNotOnThePicture) {
    struct Case {
        int width, height;
        Vector2 window;
        Vector2 clamped;  // where a drag that strayed there is held
    };
    // The right and bottom edges are exclusive: x = 2160 maps to (2160 - 240) / 1.5 = 1280, one
    // past the last logical column, so it counts as a bar. Each axis is clamped on its own, which
    // is why (10, 900) keeps x = 10 / 0.78125 = 12.8 while y is held at the bottom.
    const Case cases[] = {
        {1000, 1000, {500, 100}, {640, 0}},                  // top bar
        {1000, 1000, {500, 217.9f}, {640, 0}},               // just above the picture
        {1000, 1000, {10, 900}, {12.8f, 719.99994f}},        // bottom bar
        {2400, 1080, {100, 540}, {0, 360}},                  // left bar
        {2400, 1080, {2160, 540}, {1279.9999f, 360}},        // first column of the right bar
        {2400, 1080, {2399, 0}, {1279.9999f, 0}},            // far corner
        {800, 600, {-5, -5}, {0, 0}},                        // outside the window altogether
        {1280, 720, {1280, 720}, {1279.9999f, 719.99994f}},  // one past the last pixel
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height) + " at " + std::to_string(c.window.x) +
                     ", " + std::to_string(c.window.y));
        const Letterbox box(c.width, c.height);
        EXPECT_FALSE(box.ToLogical(c.window).has_value());
        const Vector2 clamped = box.ToLogicalClamped(c.window);
        EXPECT_NEAR(clamped.x, c.clamped.x, 1e-3f);
        EXPECT_NEAR(clamped.y, c.clamped.y, 1e-3f);
    }
}

TEST(Letterbox, LogicalRectanglesScaleIntoTheWindow) {
    const Letterbox box(2400, 1080);
    const RectF full = box.ToWindow(RectF{0, 0, 1280, 720});
    // Exact comparison works here because the scale of 1.5 and the offset of 240 are exact in
    // floating point, as are these products.
    EXPECT_EQ(full, box.area());
    // The offset moves only the position, never the size: x = 240 + 100 * 1.5 = 390, while the
    // width is just 64 * 1.5 = 96. There are no bars above, so y = 200 * 1.5 = 300.
    const RectF quad = box.ToWindow(RectF{100, 200, 64, 32});
    EXPECT_EQ(quad, (RectF{240 + 150, 300, 96, 48}));
}

TEST(Letterbox, AWindowWithNoAreaHasNoPicture) {
    // One zero side is enough to leave no picture, and a negative side counts the same.
    for (const auto& [w, h] : {std::pair{0, 0}, std::pair{0, 720}, std::pair{1280, 0}, std::pair{-4, 10}}) {
        const Letterbox box(w, h);
        EXPECT_EQ(box.scale(), 0.0f);
        EXPECT_FALSE(box.ToLogical({0, 0}).has_value());
        EXPECT_FALSE(box.FillsWindow());
        // With a scale of 0 there is nothing to divide by, so the clamped form has to give the
        // origin instead of an infinity or NaN.
        EXPECT_EQ(box.ToLogicalClamped({10, 10}), (Vector2{0, 0}));
    }
}

}  // namespace
