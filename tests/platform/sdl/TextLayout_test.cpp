/*
 * Covers the two calculations behind drawn text, with no renderer or font involved. PlaceText fits
 * a rendered size into a box. TextKey turns a text command and the output scale into the value
 * that identifies its rendered picture, so commands with equal keys can share one.
 */
#include <gtest/gtest.h>

#include "platform/sdl/TextKey.h"
#include "platform/sdl/TextPlacement.h"

using engine::Color;
using engine::PlaceText;
using engine::RectF;
using engine::TextAlign;
using engine::TextCommand;
using engine::TextKey;

namespace {

TEST(TextPlacement, TextIsShrunkToFitAndAlignedInItsBox) {
    struct Case {
        float w, h;
        RectF box;
        TextAlign align;
        RectF placed;
    };
    // The scale is the smallest of 1, box width / text width and box height / text height, so
    // small text is not enlarged. In the fourth case 300 / 600 halves the text to 300 x 20, and
    // centring puts it at y 20 + (60 - 20) / 2 = 40.
    const Case cases[] = {
        {100, 40, {0, 0, 300, 60}, TextAlign::Left, {0, 10, 100, 40}},
        {100, 40, {0, 0, 300, 60}, TextAlign::Center, {100, 10, 100, 40}},
        {100, 40, {0, 0, 300, 60}, TextAlign::Right, {200, 10, 100, 40}},
        {600, 40, {10, 20, 300, 60}, TextAlign::Center, {10, 40, 300, 20}},  // too wide: half size
        {100, 120, {0, 0, 300, 60}, TextAlign::Left, {0, 0, 50, 60}},        // too tall
        {100, 40, {0, 0, 0, 0}, TextAlign::Center, {0, 0, 0, 0}},            // no box, no text
    };
    for (const Case& c : cases) {
        const RectF placed = PlaceText(c.w, c.h, c.box, c.align);
        EXPECT_FLOAT_EQ(placed.x, c.placed.x);
        EXPECT_FLOAT_EQ(placed.y, c.placed.y);
        EXPECT_FLOAT_EQ(placed.w, c.placed.w);
        EXPECT_FLOAT_EQ(placed.h, c.placed.h);
    }
}

TextCommand Label(Color color, Color outline = Color::Clear(), float outlineWidth = 0) {
    TextCommand text;
    text.text = "Coins 12";
    text.font = "Quicksand-Bold";
    text.size = 32;
    text.color = color;
    text.outline = outline;
    text.outlineWidth = outlineWidth;
    return text;
}

TEST(TextKey, FadingTextKeepsItsKeyWhileAnyOtherChangeMakesANewOne) {
    const TextKey base = TextKey::Of(Label(Color::Hex(0xFFCC00), Color::Black(), 2), 1.0f);
    EXPECT_EQ(base.pixelSize, 32);
    EXPECT_EQ(base.rgb, 0xFFCC00u);
    // Red, green, blue and alpha from the high byte down, so opaque black ends in FF.
    EXPECT_EQ(base.outline, 0x000000FFu);
    EXPECT_EQ(base.outlinePixels, 2);
    // Text and outline fading together: the same picture, drawn fainter.
    EXPECT_EQ(TextKey::Of(Label(Color::Hex(0xFFCC00, 0.5f), Color::Black().WithAlpha(0.5f), 2), 1.0f), base);
    EXPECT_NE(TextKey::Of(Label(Color::Hex(0xFFCC00), Color::Black(), 3), 1.0f), base);
    EXPECT_NE(TextKey::Of(Label(Color::Hex(0xFFCC01), Color::Black(), 2), 1.0f), base);
    EXPECT_NE(TextKey::Of(Label(Color::Hex(0xFFCC00), Color::Black().WithAlpha(0.5f), 2), 1.0f), base);
    TextCommand other = Label(Color::Hex(0xFFCC00), Color::Black(), 2);
    other.text = "Coins 13";
    EXPECT_NE(TextKey::Of(other, 1.0f), base);
    // Unequal keys may share a hash in general; this pair shows that the words feed into it.
    EXPECT_NE(engine::TextKeyHash{}(TextKey::Of(other, 1.0f)), engine::TextKeyHash{}(base));
}

TEST(TextKey, SizesFollowTheOutputScaleAndAVisibleOutlineIsAtLeastAPixel) {
    const TextKey large = TextKey::Of(Label(Color::White(), Color::Black(), 2), 1.5f);
    EXPECT_EQ(large.pixelSize, 48);
    EXPECT_EQ(large.outlinePixels, 3);
    // 32 * 0.25 gives 8. The outline's 1 * 0.25 would round to nothing, so it is held at one
    // pixel.
    const TextKey small = TextKey::Of(Label(Color::White(), Color::Black(), 1), 0.25f);
    EXPECT_EQ(small.pixelSize, 8);
    EXPECT_EQ(small.outlinePixels, 1);
    // A clear outline, or one of no width, is no outline.
    EXPECT_FALSE(TextKey::Of(Label(Color::White(), Color::Clear(), 4), 1.0f).HasOutline());
    EXPECT_FALSE(TextKey::Of(Label(Color::White(), Color::Black(), 0), 1.0f).HasOutline());
}

}  // namespace
