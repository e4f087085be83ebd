/*
 * Draws lists of quads, triangles and text into a software surface and checks the result by
 * reading pixels back. A test fills a DrawList, hands it to the backend's Draw and then probes
 * points inside and just outside the expected shapes; a point that still has the background colour
 * shows that nothing was drawn there. Pages and fonts must be given to the backend before the draw
 * that uses them, and those that cannot be loaded are expected in the log while the rest is still
 * drawn. The last tests use the text cache's counters to tell reused textures from newly rendered
 * ones.
 */
#include "platform/sdl/SdlRenderBackend.h"

#include <gtest/gtest.h>

#include "platform/engine/Log.h"
#include "platform/prefs/TempFolder.h"
#include "tests/platform/sdl/SdlTestSupport.h"

using engine::Color;
using engine::DrawList;
using engine::GeometryCommand;
using engine::Letterbox;
using engine::QuadCommand;
using engine::RectF;
using engine::SdlRenderBackend;
using engine::TextAlign;
using engine::TextCommand;
using sdl_test::kBlack;
using sdl_test::kRed;
using sdl_test::kWhite;
using sdl_test::Rgb;

namespace {

// The same colour as the 0x336699 that SetUp clears to, so the two must change together.
constexpr Rgb kSky{0x33, 0x66, 0x99};

// Leaves page, flip and rotation at their defaults, which means page 0, unmirrored and upright;
// tests set those fields afterwards.
QuadCommand Quad(RectF source, RectF destination, Color color = Color::White()) {
    QuadCommand quad;
    quad.source = source;
    quad.destination = destination;
    quad.color = color;
    return quad;
}

// Both cells keep 4 px away from the edges of their 32 px half, so scaling with a filter cannot
// mix in the other colour.
const RectF kRedCell{4, 4, 24, 24};     // inside the page's red half
const RectF kWhiteCell{36, 4, 24, 24};  // inside its white half

// The target must be declared before the backend, which is built from its renderer and is
// destroyed first. The default size equals the logical 1280 x 720 picture, so logical coordinates
// in these tests are also pixel coordinates.
struct BackendTest : testing::Test {
    explicit BackendTest(int width = 1280, int height = 720) : target(width, height) {}
    sdl_test::SoftwareTarget target;
    SdlRenderBackend backend{*target.renderer};
    DrawList list;

    void SetUp() override {
        backend.SetPage(0, sdl_test::MakeAtlasTexture(*target.renderer));
        // Taken from the surface rather than from constants, so that derived fixtures with another
        // window size get the matching letterbox.
        backend.SetOutput(Letterbox(target.surface->w, target.surface->h));
        list.clearColor = Color::Hex(0x336699);
    }
    Rgb At(int x, int y) { return target.Pixel(x, y); }
};

TEST_F(BackendTest, QuadsLandOnTheirRectangleWithTheirColour) {
    list.Add(Quad(kRedCell, {100, 100, 50, 50}));
    list.Add(Quad(kWhiteCell, {300, 100, 50, 50}, Color::Hex(0x00FF00)));  // white tinted green
    backend.Draw(list);
    EXPECT_EQ(At(125, 125), kRed);
    // The quad covers columns 100 to 149: its first pixel is red, and 99 and 151 lie outside it.
    EXPECT_EQ(At(100, 100), kRed);
    EXPECT_EQ(At(99, 125), kSky);
    EXPECT_EQ(At(151, 125), kSky);
    EXPECT_EQ(At(325, 125), (Rgb{0, 255, 0}));
    EXPECT_EQ(At(640, 600), kSky);
}

TEST_F(BackendTest, AlphaBlendsOverWhatIsBehind) {
    list.Add(Quad(kWhiteCell, {100, 100, 50, 50}, Color::White().WithAlpha(0.5f)));
    backend.Draw(list);
    const Rgb blended = At(125, 125);
    // Half of white over the sky gives about (153, 178, 204); Near allows for the blender's
    // rounding.
    EXPECT_TRUE(blended.Near({(255 + 0x33) / 2, (255 + 0x66) / 2, (255 + 0x99) / 2})) << blended;
}

TEST_F(BackendTest, FlippingMirrorsTheSource) {
    // The whole page, red on the left and white on the right, drawn mirrored.
    QuadCommand quad = Quad({0, 0, 64, 32}, {100, 100, 128, 64});
    // The page is drawn at twice its size, so x = 110 is 10 px in and reads source column 5, red
    // unless mirrored. Ignoring the flip would swap both colours.
    quad.flipX = true;
    list.Add(quad);
    backend.Draw(list);
    EXPECT_EQ(At(110, 130), kWhite);
    EXPECT_EQ(At(218, 130), kRed);
}

TEST_F(BackendTest, TurningGoesClockwiseAboutTheCentreGiven) {
    // A bar 200 wide and 20 high, turned 90 degrees about its middle, stands upright.
    QuadCommand quad = Quad(kRedCell, {500, 350, 200, 20});
    quad.angleDegrees = 90;
    // The centre is relative to the quad's corner, so the bar turns about (600, 360) and then
    // covers x 590 to 610 and y 260 to 460. The probes at x 520 and 680 are where it lay before
    // turning.
    quad.centerX = 100;
    quad.centerY = 10;
    list.Add(quad);
    backend.Draw(list);
    EXPECT_EQ(At(600, 280), kRed);
    EXPECT_EQ(At(600, 440), kRed);
    EXPECT_EQ(At(520, 360), kSky);
    EXPECT_EQ(At(680, 360), kSky);
}

TEST_F(BackendTest, TrianglesAreFilledFromThePageWithTheirColour) {
    GeometryCommand triangle;
    triangle.color = Color::Hex(0xFFFF00);
    // The upper-left half of a 100 px square, sampled from the white half of the page.
    triangle.vertices = {{200, 200, 40, 8}, {300, 200, 56, 8}, {200, 300, 40, 24}};
    list.Add(triangle);
    backend.Draw(list);
    // The slanted edge runs along x + y = 500: 220 + 220 is inside it, 290 + 290 is beyond.
    EXPECT_EQ(At(220, 220), (Rgb{255, 255, 0}));
    EXPECT_EQ(At(290, 290), kSky);
}

struct PhoneBackendTest : BackendTest {
    // A 1000 x 1000 window: the picture is 1000 x 562.5 from y = 218, 0.78125 px a logical one.
    PhoneBackendTest() : BackendTest(1000, 1000) {}
};

TEST_F(PhoneBackendTest, ThePictureIsLetterboxedAndNothingSpillsIntoTheBars) {
    list.Add(Quad(kRedCell, {0, 0, 128, 72}));
    // Half above the top edge of the picture: the half in the bar must not show.
    list.Add(Quad(kRedCell, {640, -40, 128, 80}));
    backend.Draw(list);
    EXPECT_EQ(At(50, 240), kRed);     // top-left quad, scaled into the picture
    EXPECT_EQ(At(50, 100), kBlack);   // top bar
    EXPECT_EQ(At(500, 900), kBlack);  // bottom bar
    EXPECT_EQ(At(500, 500), kSky);    // the picture's own background
    // Logical x 640 lands on pixel 500, and y from -40 to 40 on 187.5 to 250. The picture starts
    // at about 218, so 225 shows the quad and 210 is clipped.
    EXPECT_EQ(At(550, 225), kRed);    // the visible half of the second quad
    EXPECT_EQ(At(550, 210), kBlack);  // its other half would be here
}

TEST_F(BackendTest, MissingPagesAreLoggedOnceWithTheFileAndDrawingGoesOn) {
    engine::testing_support::TempFolder folder;
    sdl_test::WriteAtlas(folder.Path(), R"({"pixelsPerUnit": 32, "pages": ["page0.png", "gone.png"], "sprites": {}})");
    std::string error;
    const auto atlas = engine::SpriteAtlas::Load((folder.Path() / "atlas.json").string(), error);
    ASSERT_TRUE(atlas) << error;
    engine::ScopedLogCapture log;
    // The atlas replaces the page that SetUp supplied, which is why page 0 counts as absent until
    // the first draw.
    backend.LoadPages(*atlas);
    EXPECT_FALSE(backend.HasPage(0)) << "a page is read when first drawn from";
    QuadCommand onMissing = Quad(kRedCell, {0, 0, 50, 50});
    onMissing.page = 1;
    QuadCommand onUnknown = onMissing;
    // The atlas lists only pages 0 and 1, so this index has no file at all, unlike page 1, whose
    // file is missing.
    onUnknown.page = 7;
    list.Add(onMissing);
    list.Add(onUnknown);
    list.Add(Quad(kRedCell, {100, 100, 50, 50}));
    backend.Draw(list);
    // Drawn twice so that a message repeated on every frame would show up in the counts below.
    backend.Draw(list);
    EXPECT_TRUE(backend.HasPage(0));
    EXPECT_FALSE(backend.HasPage(1));
    EXPECT_TRUE(log.Contains((folder.Path() / "gone.png").string())) << log.Text();
    EXPECT_EQ(At(125, 125), kRed);  // the loaded page, read from the PNG
    // Both failing quads cover this point, and neither may leave a mark.
    EXPECT_EQ(At(25, 25), kSky);
    const std::string text = log.Text();
    std::size_t lines = 0;
    for (std::size_t at = text.find("page 7"); at != std::string::npos; at = text.find("page 7", at + 1)) ++lines;
    EXPECT_EQ(lines, 1u) << text;
    EXPECT_EQ(text.find("atlas page 1 is not loaded"), std::string::npos) << "logged again when drawn: " << text;
}

// Columns of the box that the text lit: the first and the last, or -1 when none.
std::pair<int, int> LitColumns(sdl_test::SoftwareTarget& target, const RectF& box, Rgb background) {
    int first = -1;
    int last = -1;
    for (int x = static_cast<int>(box.x); x < static_cast<int>(box.x + box.w); ++x) {
        for (int y = static_cast<int>(box.y); y < static_cast<int>(box.y + box.h); ++y) {
            // The tolerance of 40 passes over faint anti-aliased fringes, which would widen the
            // measured text.
            if (!target.Pixel(x, y).Near(background, 40)) {
                if (first < 0) first = x;
                last = x;
                // One lit pixel is enough for a column; since columns run left to right, the
                // latest one found is the last.
                break;
            }
        }
    }
    return {first, last};
}

// The font name "sans" only works in tests that register it first; elsewhere the caller puts
// another name in.
TextCommand Text(std::string words, RectF box, TextAlign align) {
    TextCommand text;
    text.text = std::move(words);
    text.font = "sans";
    text.size = 32;
    text.box = box;
    text.align = align;
    text.color = Color::White();
    return text;
}

TEST_F(BackendTest, TextIsDrawnInsideItsBoxAsAligned) {
    backend.RegisterFont("sans", QUILLORUN_TEST_FONT);
    const RectF left{100, 100, 600, 60};
    const RectF right{100, 300, 600, 60};
    const RectF fitted{100, 500, 60, 60};
    list.Add(Text("Quillorun", left, TextAlign::Left));
    list.Add(Text("Quillorun", right, TextAlign::Right));
    list.Add(Text("Quillorun", fitted, TextAlign::Center));  // wider than its box: shrunk
    backend.Draw(list);
    const auto [leftFirst, leftLast] = LitColumns(target, left, kSky);
    ASSERT_GE(leftFirst, 0) << "no text drawn";
    EXPECT_LT(leftFirst, 110);
    // The word ends well short of the 600 px box, so text that fits is not stretched. The
    // right-aligned copy mirrors this: it begins past 400 and ends near the edge at 700.
    EXPECT_LT(leftLast, 400);
    const auto [rightFirst, rightLast] = LitColumns(target, right, kSky);
    EXPECT_GT(rightFirst, 400);
    EXPECT_GT(rightLast, 690);
    const auto [fitFirst, fitLast] = LitColumns(target, fitted, kSky);
    EXPECT_GE(fitFirst, 100);
    EXPECT_LE(fitLast, 160);
    // Shrinking must go no further than needed: the word still fills more than 40 of the 60 px.
    EXPECT_GT(fitLast - fitFirst, 40);
    // Nothing outside the boxes.
    EXPECT_EQ(LitColumns(target, {720, 0, 500, 720}, kSky).first, -1);
}

TEST_F(BackendTest, AnOutlineIsDrawnAroundTheText) {
    backend.RegisterFont("sans", QUILLORUN_TEST_FONT);
    list.clearColor = Color::White();
    TextCommand text = Text("I", {100, 100, 200, 100}, TextAlign::Center);
    text.size = 80;
    text.color = Color::Hex(0xFF0000);
    text.outline = Color::Black();
    text.outlineWidth = 4;
    list.Add(text);
    backend.Draw(list);
    // Across the middle of the "I": white, black outline, red stem, black outline, white
    // (the anti-aliased pixels between them left out).
    std::vector<Rgb> runs;
    // Row 150 is the middle of the box, which starts at 100 and is 100 high.
    for (int x = 100; x < 300; ++x) {
        const Rgb pixel = At(x, 150);
        for (const Rgb& kind : {kWhite, kBlack, kRed}) {
            // A colour is added only when it differs from the one before, so each band counts once
            // whatever its width. Blended pixels match none of the three and are passed over.
            if (pixel.Near(kind, 60) && (runs.empty() || !(runs.back() == kind))) runs.push_back(kind);
        }
    }
    const std::vector<Rgb> expected{kWhite, kBlack, kRed, kBlack, kWhite};
    EXPECT_EQ(runs, expected);
}

TEST_F(BackendTest, TextInAnUnknownFontIsLoggedOnceAndSkipped) {
    engine::ScopedLogCapture log;
    TextCommand text = Text("Hello", {100, 100, 600, 60}, TextAlign::Left);
    text.font = "Missing-Font";
    list.Add(text);
    backend.Draw(list);
    backend.Draw(list);
    EXPECT_EQ(LitColumns(target, text.box, kSky).first, -1);
    const std::string lines = log.Text();
    EXPECT_NE(lines.find("Missing-Font"), std::string::npos);
    // The first and last occurrence coincide only if there is exactly one. The check before it is
    // needed because two failed searches would be equal as well.
    EXPECT_EQ(lines.find("Missing-Font"), lines.rfind("Missing-Font")) << lines;
}

TEST_F(BackendTest, AFontFileThatDoesNotOpenIsNamedInTheLog) {
    // Capturing starts before the font is registered, so the path is found whether it is logged
    // then or at the draw.
    engine::ScopedLogCapture log;
    backend.RegisterFont("broken", "/nonexistent/broken.ttf");
    TextCommand text = Text("Hello", {100, 100, 600, 60}, TextAlign::Left);
    text.font = "broken";
    list.Add(text);
    backend.Draw(list);
    EXPECT_TRUE(log.Contains("/nonexistent/broken.ttf")) << log.Text();
}

TEST(SdlTextCache, ASteadyScreenRendersEachLineOnceAndOldLinesAreEvicted) {
    sdl_test::SoftwareTarget target;
    // Holds at most three lines of text; the second limit is large enough here that only the first
    // causes evictions.
    SdlRenderBackend backend(*target.renderer, {3, std::size_t{1} << 24u});
    backend.RegisterFont("sans", QUILLORUN_TEST_FONT);
    DrawList list;
    list.Add(Text("one", {0, 0, 300, 50}, TextAlign::Left));
    list.Add(Text("two", {0, 60, 300, 50}, TextAlign::Left));
    // Ten lines drawn over five frames, but only two renderings: every frame after the first finds
    // both in the cache.
    for (int frame = 0; frame < 5; ++frame) backend.Draw(list);
    EXPECT_EQ(backend.text().rendered(), 2u);
    // Fading text reuses its texture.
    DrawList faded;
    TextCommand fading = Text("one", {0, 0, 300, 50}, TextAlign::Left);
    fading.color = Color::White().WithAlpha(0.3f);
    faded.Add(fading);
    // Alpha must be applied when the texture is drawn and not be part of what identifies a cached
    // line, or every step of a fade would render anew.
    backend.Draw(faded);
    EXPECT_EQ(backend.text().rendered(), 2u);
    // Two new lines over a bound of three: the least recent ("two") goes.
    DrawList more;
    more.Add(Text("one", {0, 0, 300, 50}, TextAlign::Left));
    more.Add(Text("three", {0, 60, 300, 50}, TextAlign::Left));
    more.Add(Text("four", {0, 120, 300, 50}, TextAlign::Left));
    // "one" was used by the fading draw and again here, while "two" was last used before that.
    // Adding "three" fills the cache and "four" pushes "two" out, which makes 2 + 2 = 4 renderings
    // and one eviction.
    backend.Draw(more);
    EXPECT_EQ(backend.text().rendered(), 4u);
    EXPECT_EQ(backend.text().size(), 3u);
    EXPECT_EQ(backend.text().evictions(), 1u);
    backend.Draw(list);  // "two" is rendered again; "one" was kept
    EXPECT_EQ(backend.text().rendered(), 5u);
}

TEST(SdlTextCache, AWindowOfAnotherSizeRendersTextAtItsOwnPixelSize) {
    sdl_test::SoftwareTarget target(1920, 1080);
    SdlRenderBackend backend(*target.renderer);
    backend.RegisterFont("sans", QUILLORUN_TEST_FONT);
    DrawList list;
    list.Add(Text("Quillorun", {0, 0, 1280, 100}, TextAlign::Left));
    // The surface stays 1920 x 1080 throughout; only the output mapping changes, from a scale of 1
    // to one of 1.5.
    backend.SetOutput(Letterbox(1280, 720));
    backend.Draw(list);
    const auto narrow = LitColumns(target, {0, 0, 1280, 100}, kBlack);
    backend.SetOutput(Letterbox(1920, 1080));
    backend.Draw(list);
    // The search box grows with the scale: 100 logical units high are now 150 pixels.
    const auto wide = LitColumns(target, {0, 0, 1920, 150}, kBlack);
    // One rendering for each pixel size. A single one would mean that the small texture had been
    // stretched and looked blurred.
    EXPECT_EQ(backend.text().rendered(), 2u);
    const int narrowWidth = narrow.second - narrow.first;
    const int wideWidth = wide.second - wide.first;
    // Glyph widths are rounded to whole pixels at each size, so the ratio only comes close to 1920
    // / 1280 = 1.5.
    EXPECT_NEAR(static_cast<double>(wideWidth) / narrowWidth, 1.5, 0.08);
}

}  // namespace
