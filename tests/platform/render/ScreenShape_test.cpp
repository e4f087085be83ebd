// The logical screen takes the window's shape: 720 high and wider for wide windows, 1280
// wide and taller for narrow ones, held at 4:3 and 21:9; and a camera shows the same height
// of the world at every shape, more or less of it at the sides.
#include "platform/render/ScreenShape.h"

#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"

namespace engine {
namespace {

// The window's ratio is held between 4:3 and 21:9, then one side is fixed. 2400 x 1080 is wider
// than 16:9, so the height is 720 and the width 720 x 2400 / 1080 = 1600. A window of 900 x 900
// counts as 4:3 and gives 1280 x 960. One without area gets the reference size.
TEST(ScreenShape, TheLogicalScreenFollowsTheWindowBetweenFourByThreeAndTwentyOneByNine) {
    struct Case {
        const char* name;
        int width, height;
        float logicalWidth, logicalHeight;
    };
    const Case cases[] = {
        {"16:9", 1280, 720, 1280, 720},
        {"16:9 at twice the pixels", 2560, 1440, 1280, 720},
        {"20:9 phone", 2400, 1080, 1600, 720},
        {"21:9", 1680, 720, 1680, 720},
        {"4:3", 1024, 768, 1280, 960},
        {"wider than 21:9 is held there", 3000, 720, 1680, 720},
        {"squarer than 4:3 is held there", 900, 900, 1280, 960},
        {"no area", 0, 720, 1280, 720},
    };
    for (const Case& c : cases) {
        const Vector2 size = ScreenShape::LogicalSize(c.width, c.height);
        EXPECT_NEAR(size.x, c.logicalWidth, 0.01f) << c.name;
        EXPECT_NEAR(size.y, c.logicalHeight, 0.01f) << c.name;
    }
}

// Half the width is orthographicSize times the screen's ratio: 3.6 x 1280 / 720 = 6.4, then 3.6 x
// 1600 / 720 = 8.0. The camera itself is not touched in between; a new screen size is enough.
TEST(ScreenShape, ACameraKeepsItsHeightInTheWorldAndShowsMoreAtTheSidesOfAWideScreen) {
    Engine engine;
    GameObject& object = engine.CreateObject("camera");
    auto& camera = object.AddComponent<Camera>();
    camera.orthographicSize = 3.6f;
    Graphics& graphics = Graphics::Of(engine);
    EXPECT_FLOAT_EQ(camera.HalfWidth(), 6.4f) << "the reference 16:9 view";

    graphics.SetScreenSize(ScreenShape::LogicalSize(2400, 1080));
    EXPECT_FLOAT_EQ(camera.HalfWidth(), 8.0f) << "20:9 shows 3.2 units more of the level";
    EXPECT_FLOAT_EQ(graphics.PixelsPerUnit(), 100.0f) << "at the same size";
    EXPECT_NEAR(graphics.WorldToScreen({-8.0f, 3.6f}).x, 0.0f, 0.01f) << "the view's left edge is the screen's";

    // Here the scale changes as well: 960 px over 7.2 units is about 133 px a unit, so the view's
    // bottom, 3.6 units below the centre, lies at 480 + 480 = 960.
    graphics.SetScreenSize(ScreenShape::LogicalSize(1024, 768));
    EXPECT_FLOAT_EQ(camera.orthographicSize, 3.6f);
    EXPECT_FLOAT_EQ(camera.HalfWidth(), 4.8f) << "4:3 shows less at the sides, never less in height";
    EXPECT_NEAR(graphics.WorldToScreen({0.0f, -3.6f}).y, 960.0f, 0.01f) << "the view's bottom is the screen's";
}

TEST(ScreenShape, TheSafeAreaIsTheScreenLessItsInsets) {
    Engine engine;
    Graphics& graphics = Graphics::Of(engine);
    graphics.SetScreenSize({1600, 720});
    EXPECT_EQ(graphics.safeRect().w, 1600.0f) << "no insets by default";
    // Taking 90 px off both sides leaves 1600 - 180 = 1420.
    graphics.SetSafeArea({90.0f, 0.0f, 90.0f, -5.0f});
    const RectF safe = graphics.safeRect();
    EXPECT_EQ(safe.x, 90.0f);
    EXPECT_EQ(safe.w, 1420.0f);
    EXPECT_EQ(safe.h, 720.0f) << "a negative inset counts as none";
    graphics.SetScreenSize({640, 360});
    EXPECT_EQ(graphics.screenSize().x, 1280.0f) << "never smaller than the reference";
}

}  // namespace
}  // namespace engine
