/*
 * Drives a mouse click along the whole path from a window pixel to a button's listener. The
 * Letterbox for the window size and the PointerMapper turn the point into a canvas event, and the
 * UiSystem of the engine passes it to the button. One scene serves all window shapes, so only the
 * mapping differs between cases.
 */
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "platform/sdl/PointerMapper.h"

namespace {

// A button in the bottom-right corner of the 1280 x 720 canvas, clicked with the mouse in
// windows of other shapes: the window point goes through the letterbox to the canvas.
TEST(LetterboxButton, ClicksLandOnTheButtonInAnyWindowShape) {
    engine::Engine engine;
    engine::GameObject& canvas = engine.CreateObject("canvas");
    canvas.AddComponent<engine::Canvas>();
    engine::GameObject& object = engine.CreateObject("jump", &canvas.transform());
    object.AddComponent<engine::RectTransform>().Pin({1, 1}, {-20, -20}, {160, 160});  // 1100..1260 x 540..700
    object.AddComponent<engine::Image>();
    auto& button = object.AddComponent<engine::Button>();
    int clicks = 0;
    button.AddListener([&] { ++clicks; });
    engine.RunFrame();

    struct Case {
        const char* name;
        int windowWidth, windowHeight;
        engine::Vector2 point;  // window pixels
        bool hits;
    };
    // Full HD scales by 1.5, so (1770, 930) becomes (1180, 620), inside the button. In the square
    // window the scale is 0.78125 and the picture starts at y = 218, so (921, 681) lands near
    // (1179, 593), while y = 790 is below the picture's end at 780.5.
    const Case cases[] = {
        {"same size, on it", 1280, 720, {1180, 620}, true},
        {"same size, just left of it", 1280, 720, {1095, 620}, false},
        {"full HD, on it", 1920, 1080, {1770, 930}, true},
        {"square window: bars above and below", 1000, 1000, {921, 681}, true},
        {"square window: in the bar under it", 1000, 1000, {921, 790}, false},
        {"wide phone: bars left and right", 2400, 1080, {2010, 930}, true},
        {"wide phone: in the bar to the right", 2400, 1080, {2300, 930}, false},
    };
    for (const Case& c : cases) {
        const engine::Letterbox box(c.windowWidth, c.windowHeight);
        // A new mapper for each case keeps a press from one window shape out of the next.
        engine::PointerMapper mapper;
        // The counter runs on through all the cases, so each one is judged by the difference.
        const int before = clicks;
        for (auto phase : {engine::PointerPhase::Down, engine::PointerPhase::Up}) {
            // A press in a bar yields no event for either phase, so nothing reaches the UI.
            if (auto event = mapper.Mouse(phase, c.point, box)) engine::UiSystem::Of(engine).Process(*event);
        }
        EXPECT_EQ(clicks - before, c.hits ? 1 : 0) << c.name;
    }
}

}  // namespace
