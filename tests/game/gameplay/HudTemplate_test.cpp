// The HUD of the real game scene: its counters show the run, its pipe and fire buttons are
// the ones the hero's pipe detector and the router drive, and every thumb control is big
// enough for a thumb on a phone, with a touch area larger than its picture.
#include "game/gameplay/HudTemplate.h"

#include <gtest/gtest.h>

#include "game/gameplay/GUIManager.h"
#include "game/gameplay/OnScreenControls.h"
#include "game/gameplay/PanelIngame.h"
#include "game/level/CharacterPipeController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/game/gameplay/GameSceneFixture.h"

namespace game {
namespace {

// Checks the HUD as the running scene holds it, reached through the GamePlayController and
// GUIManager singletons once the fixture has run its two frames. The first test compares texts and
// object addresses, so a button that merely looks alike but is not the one the hero's detector
// holds would fail. The thumb-control test works on canvas rectangles, with a control's own
// rectangle as touch area and its first child as picture. A second fixture asks for Panels::All,
// because the map and calendar panels are tested there.
class HudTemplateTest : public testing_support::GameSceneTest {};

TEST_F(HudTemplateTest, TheCountersShowTheRunAndTheButtonsAreTheOnesTheHeroDrives) {
    GamePlayController& gameplay = *GamePlayController::instance;
    ASSERT_NE(gameplay.guiManager, nullptr);
    EXPECT_EQ(gameplay.guiManager, GUIManager::instance);
    EXPECT_NE(gameplay.guiManager->gameObject().GetComponent<PanelIngame>(), nullptr);
    EXPECT_EQ(gameplay.textWorld->text, "World 1-1");
    EXPECT_EQ(gameplay.textLive->text, "x5");
    EXPECT_EQ(gameplay.textCoin->text, "x0");
    // The fixture's two frames have already taken the clock below kLevelTime, and the text shows
    // whole seconds.
    EXPECT_EQ(gameplay.textTime->text, "299");
    // No frame runs between the call and the check, so GotCoin itself has to refresh the text.
    gameplay.GotCoin();
    EXPECT_EQ(gameplay.textCoin->text, "x1");

    const GUIManager& gui = *gameplay.guiManager;
    const auto* pipes = Hero().gameObject().GetComponentInChildren<CharacterPipeController>(true);
    ASSERT_NE(pipes, nullptr);
    // The detector keeps the button's object while the GUI manager keeps the component, so the
    // component's object is what can be compared.
    EXPECT_EQ(pipes->buttonPipe, &gui.buttonPipe->gameObject());
    EXPECT_FALSE(gui.buttonPipe->gameObject().activeSelf()) << "hidden until the hero stands in a pipe";
    EXPECT_FALSE(gui.buttonFire->gameObject().activeSelf()) << "hidden while the hero is small";
    EXPECT_EQ(gui.iconBullet->sprite, "ui/icon_weapon0");
    EXPECT_EQ(gui.spriteBullet.size(), 6u);
    // A null panel ends the test at the ASSERT, before activeSelf would be called on it.
    for (engine::GameObject* panel : {gui.panelPause, gui.panelTimeOut}) {
        ASSERT_NE(panel, nullptr);
        EXPECT_FALSE(panel->activeSelf());
    }
    EXPECT_TRUE(gui.panelController->activeSelf());
}

class HudWithLevelPanelsTest : public testing_support::GameSceneTest {
protected:
    // SetUp asks this virtual while it registers the scene, so the override is all that is needed
    // to change the panels.
    MainGameScene::Panels ScenePanels() const override { return MainGameScene::Panels::All; }
};

TEST_F(HudWithLevelPanelsTest, TheBoostMapAndCalendarPanelsAreThereForTheWorldStartPanel) {
    GUIManager& gui = *GUIManager::instance;
    ASSERT_NE(gui.panelBoostItem, nullptr);
    EXPECT_FALSE(gui.panelBoostItem->activeSelf());
    // Both panels are opened without closing either, and both must still be up after the frame.
    gui.ShowPanelMap();
    gui.ShowPanelDailyLogin();
    engine.RunFrame();
    for (const engine::GameObject* panel : {gui.panelSelectMap, gui.panelDailyLogin}) {
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(panel->activeInHierarchy());
        EXPECT_EQ(panel->transform().parent(), &gui.transform());
    }
}

TEST_F(HudTemplateTest, EveryThumbControlIsBigEnoughWithATouchAreaLargerThanItsPicture) {
    // 720 canvas rows span about 75 mm on a 6-inch 16:9 phone: 9 mm is about 87 rows.
    constexpr float kNineMillimetres = 720.0f / 75.0f * 9.0f;
    const OnScreenControls& controls = *GUIManager::instance->panelController->GetComponent<OnScreenControls>();
    const engine::Selectable* all[] = {controls.buttonLeft, controls.buttonRight, controls.buttonJump,
                                       controls.buttonFire, controls.buttonPipe};
    for (const engine::Selectable* control : all) {
        ASSERT_NE(control, nullptr);
        const std::string& name = control->gameObject().name();
        EXPECT_TRUE(control->pressOnSlide) << name;
        const engine::RectF area = control->gameObject().GetComponent<engine::RectTransform>()->canvasRect();
        // This lookup depends on the child order: the picture has to stay the control's first
        // child.
        const auto& picture =
            *control->transform().children().front()->gameObject().GetComponent<engine::RectTransform>();
        const engine::RectF drawn = picture.canvasRect();
        // At 720 / 75 = 9.6 rows per millimetre the bound is 86.4 canvas units. It is put on the
        // picture, so the larger touch area meets it as well.
        EXPECT_GE(drawn.w, kNineMillimetres) << name;
        EXPECT_GE(drawn.h, kNineMillimetres) << name;
        EXPECT_GT(area.w, drawn.w) << name;
        EXPECT_GT(area.h, drawn.h) << name;
        // An area can be larger and still be shifted off its picture. Two opposite corners are
        // enough for upright rectangles: with both inside, the whole picture is inside.
        EXPECT_TRUE(area.Contains(drawn.x, drawn.y) && area.Contains(drawn.x + drawn.w, drawn.y + drawn.h)) << name;
    }
    // Left and right meet, so a thumb never falls into a gap between them.
    const engine::RectF left = controls.buttonLeft->gameObject().GetComponent<engine::RectTransform>()->canvasRect();
    const engine::RectF right = controls.buttonRight->gameObject().GetComponent<engine::RectTransform>()->canvasRect();
    // The sum is the right edge of the left area. A smaller value than right.x would mean a gap, a
    // larger one an overlap.
    EXPECT_FLOAT_EQ(left.x + left.w, right.x);
}

}  // namespace
}  // namespace game
