/*
 * Builds small trees of RectTransforms under a Canvas and compares the rectangles they work out
 * with ones computed by hand. The canvas is 1280 x 720 with y running down. Results are read
 * straight after the fields are set, with no engine step in between, so a rectangle must follow
 * from the current values.
 */
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

using engine::Engine;
using engine::GameObject;
using engine::RectF;
using engine::RectTransform;
using engine::Vector2;

namespace {

TEST(Layout, AnchorsPivotsAndStretching) {
    Engine engine;
    GameObject& canvas = engine.CreateObject("canvas");
    canvas.AddComponent<engine::Canvas>();
    GameObject& panel = engine.CreateObject("panel", &canvas.transform());
    auto& panelRect = panel.AddComponent<RectTransform>();
    // Centred on (640, 360), the panel covers (340, 160) to (940, 560); the expected values below
    // build on that.
    panelRect.Pin({0.5f, 0.5f}, {0, 0}, {600, 400});  // centred

    struct Case {
        const char* name;
        Vector2 anchorMin, anchorMax, pivot, position, size;
        RectF expected;
    };
    // On either axis the size is the anchors' span of the parent plus sizeDelta, and the pivot
    // sits at its share of that span plus the position. For the bottom-right corner the pivot is
    // at (940 - 20, 560 - 10) = (920, 550), and taking off 100 x 50 gives (820, 500). Stretched
    // with -20, the width is 600 - 20 = 580.
    const Case cases[] = {
        {"centre of the parent", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {590, 335, 100, 50}},
        {"top-left corner, pivot there", {0, 0}, {0, 0}, {0, 0}, {20, 10}, {100, 50}, {360, 170, 100, 50}},
        {"bottom-right corner", {1, 1}, {1, 1}, {1, 1}, {-20, -10}, {100, 50}, {820, 500, 100, 50}},
        {"stretched full", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {340, 160, 600, 400}},
        {"stretched, inset 10", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, {350, 170, 580, 380}},
        {"top strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 60}, {340, 160, 600, 60}},
    };
    for (const Case& c : cases) {
        GameObject& child = engine.CreateObject(c.name, &panel.transform());
        auto& rect = child.AddComponent<RectTransform>();
        rect.anchorMin = c.anchorMin;
        rect.anchorMax = c.anchorMax;
        rect.pivot = c.pivot;
        rect.anchoredPosition = c.position;
        rect.sizeDelta = c.size;
        EXPECT_EQ(rect.rect(), c.expected) << c.name;
    }

    GameObject& inset = engine.CreateObject("inset", &panel.transform());
    auto& insetRect = inset.AddComponent<RectTransform>();
    // The insets are left, top, right, bottom: 600 - 10 - 30 = 560 wide and 400 - 20 - 40 = 340
    // high.
    insetRect.Stretch(10, 20, 30, 40);
    EXPECT_EQ(insetRect.rect(), (RectF{350, 180, 560, 340}));
}

TEST(Layout, ScaleShrinksAboutThePivotAndCarriesChildren) {
    Engine engine;
    GameObject& canvas = engine.CreateObject("canvas");
    canvas.AddComponent<engine::Canvas>();
    GameObject& button = engine.CreateObject("button", &canvas.transform());
    auto& buttonRect = button.AddComponent<RectTransform>();
    buttonRect.Pin({0, 0}, {100, 100}, {200, 100}, {0.5f, 0.5f});  // pivot at (100, 100)
    GameObject& label = engine.CreateObject("label", &button.transform());
    auto& labelRect = label.AddComponent<RectTransform>();
    labelRect.Stretch();

    button.transform().SetLocalScale({0.5f, 0.5f, 1});
    EXPECT_EQ(buttonRect.rect(), (RectF{0, 50, 200, 100}));  // layout is unscaled
    // The pivot at (100, 100) stays put while distances from it halve: left 100 - 100 * 0.5 = 50,
    // top 100 - 50 * 0.5 = 75.
    EXPECT_EQ(buttonRect.canvasRect(), (RectF{50, 75, 100, 50}));
    // The label has no scale of its own; it fills the button and takes on the button's.
    EXPECT_EQ(labelRect.canvasRect(), (RectF{50, 75, 100, 50}));
}

}  // namespace
