// The HUD of the real game scene: its counters show the run, its pipe and fire buttons are
// the ones the hero's pipe detector and the router drive, and every thumb control is big
// enough for a thumb on a phone, with a touch area larger than its picture.
#include "game/gameplay/HudTemplate.h"

#include <gtest/gtest.h>
#include <variant>

#include "game/data/DataManager.h"
#include "game/gameplay/GUIManager.h"
#include "game/gameplay/HurtFlash.h"
#include "game/gameplay/OnScreenControls.h"
#include "game/gameplay/PanelIngame.h"
#include "game/level/CharacterPipeController.h"
#include "game/level/MapLoader.h"
#include "game/player/PlayerBulletTemplates.h"
#include "platform/render/Graphics.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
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

// The HUD drawn with the build's atlas at a screen of a given shape.
class HudOnScreenTest : public testing_support::GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        std::string error;
        auto atlas = engine::SpriteAtlas::Load(std::string(QUILLORUN_ASSET_DIR) + "/atlas/atlas.json", error);
        ASSERT_TRUE(atlas) << error;
        engine::Graphics::Of(engine).SetAtlas(std::make_shared<engine::SpriteAtlas>(std::move(*atlas)));
    }

    static engine::RectF RectOf(const engine::Component& part) {
        return part.gameObject().GetComponent<engine::RectTransform>()->canvasRect();
    }
    // Where the number font's glyphs of `text` are drawn: the span of their quads.
    engine::RectF GlyphsOf(const engine::Text& text) {
        engine::Graphics& graphics = engine::Graphics::Of(engine);
        std::vector<engine::RectF> glyphSources;
        for (const char* name : {"ui/digits/x", "ui/digits/minus", "ui/digits/digit9", "ui/digits/digit5"}) {
            const engine::SpriteFrame* frame = graphics.FindSprite(name);
            EXPECT_NE(frame, nullptr) << name;
            if (frame != nullptr) {
                glyphSources.push_back({static_cast<float>(frame->x), static_cast<float>(frame->y),
                                        static_cast<float>(frame->w), static_cast<float>(frame->h)});
            }
        }
        engine::DrawList frame;
        graphics.BuildFrame(frame);
        const engine::RectF box = RectOf(text);
        float left = 1e9f, right = -1e9f, top = 1e9f, bottom = -1e9f;
        for (const engine::DrawCommand& command : frame.commands()) {
            const auto* quad = std::get_if<engine::QuadCommand>(&command);
            if (quad == nullptr) continue;
            const bool glyph = std::any_of(glyphSources.begin(), glyphSources.end(), [&](const engine::RectF& r) {
                return r.x == quad->source.x && r.y == quad->source.y && r.w == quad->source.w;
            });
            // The glyphs of this counter: on its row, near its box.
            const engine::RectF& d = quad->destination;
            if (!glyph || d.y > box.y + box.h || d.y + d.h < box.y || d.x > box.x + box.w + 200) continue;
            if (d.x + d.w < box.x - 200) continue;
            left = std::min(left, d.x);
            right = std::max(right, d.x + d.w);
            top = std::min(top, d.y);
            bottom = std::max(bottom, d.y + d.h);
        }
        return {left, top, right - left, bottom - top};
    }
};

// Five digits and a sign stay on the coin plate, right of the coin, short of the lives plate.
TEST_F(HudOnScreenTest, CountsOfFiveDigitsAndASignFitBesideTheirIcons) {
    GamePlayController& gameplay = *GamePlayController::instance;
    const engine::Text& coins = *gameplay.textCoin;
    const engine::GameObject& plate = coins.transform().parent()->gameObject();
    const engine::RectF plateRect = plate.GetComponent<engine::RectTransform>()->canvasRect();
    const engine::Transform* icon = plate.transform().Find("icon");
    ASSERT_NE(icon, nullptr);
    const engine::RectF iconRect = icon->gameObject().GetComponent<engine::RectTransform>()->canvasRect();
    const engine::RectF livesPlate = RectOf(*gameplay.textLive);

    // The run's coins keep to 0..99999, so a count below zero is put on the label directly:
    // the label, not the count, is what is tried here.
    auto show = [&](int count) {
        if (count >= 0) {
            GameData::coin = count;
            gameplay.RefreshData();
        } else {
            engine::Text& label = *gameplay.textCoin;
            label.text = "x" + std::to_string(count);
        }
    };
    for (int count : {99999, -5, -99999, 5}) {
        show(count);
        const std::string expected = "x" + std::to_string(count);
        ASSERT_EQ(coins.text, expected);
        gameplay.textLive->text.clear();  // only the coins' glyphs on the row
        const engine::RectF drawn = GlyphsOf(coins);
        ASSERT_GT(drawn.w, 0.0f) << count << ": nothing drawn";
        EXPECT_GE(drawn.x, iconRect.x + iconRect.w) << count << " runs under the coin";
        EXPECT_LE(drawn.x + drawn.w, plateRect.x + plateRect.w + 0.01f) << count << " runs off its plate";
        EXPECT_LT(drawn.x + drawn.w, livesPlate.x) << count << " runs into the lives";
        EXPECT_GE(drawn.h, 24.0f) << count << " is too small to read";
    }
    // The minus sign is drawn: "x-5" is wider than "x5".
    GameData::coin = 5;
    gameplay.RefreshData();
    gameplay.textLive->text.clear();
    const float plain = GlyphsOf(coins).w;
    show(-5);
    gameplay.textLive->text.clear();
    EXPECT_GT(GlyphsOf(coins).w, plain + 10.0f) << "the minus sign of -5 is not drawn";
}

// At every shape from 4:3 to 21:9 the HUD keeps to the screen's edges: the counters along
// the top, the thumb controls in the bottom corners and none of their pictures over the
// hero where it starts.
TEST_F(HudOnScreenTest, TheHudKeepsToTheEdgesOfEveryScreenShape) {
    struct Shape {
        const char* name;
        engine::Vector2 size;
    };
    const Shape shapes[] = {{"4:3", {1280, 960}}, {"16:9", {1280, 720}}, {"20:9", {1600, 720}}, {"21:9", {1680, 720}}};
    GamePlayController& gameplay = *GamePlayController::instance;
    const OnScreenControls& controls = *GUIManager::instance->panelController->GetComponent<OnScreenControls>();
    engine.RunFrames(90);  // the hero has landed on its start cell
    ASSERT_TRUE(Body().isColidingBottom);
    for (const Shape& shape : shapes) {
        engine::Graphics::Of(engine).SetScreenSize(shape.size);
        GamePlayController::instance->mapLoader->ResetCamPos(HeroAt().x, HeroAt().y, 0.0f);
        engine.RunFrame();
        const engine::RectF time = RectOf(*gameplay.textTime);
        EXPECT_NEAR(time.x + time.w, shape.size.x - 16 - 16, 24.0f)
            << shape.name << ": the time sits at the right edge";
        EXPECT_LT(RectOf(*gameplay.textCoin).y, 80.0f) << shape.name;
        const engine::RectF jump = RectOf(*controls.buttonJump);
        EXPECT_NEAR(jump.x + jump.w, shape.size.x, 0.5f) << shape.name << ": jump in the bottom-right corner";
        EXPECT_NEAR(jump.y + jump.h, shape.size.y, 0.5f) << shape.name;
        const engine::RectF left = RectOf(*controls.buttonLeft);
        EXPECT_NEAR(left.x, 0.0f, 0.5f) << shape.name;
        EXPECT_NEAR(left.y + left.h, shape.size.y, 0.5f) << shape.name;

        const engine::Vector2 hero = engine::Graphics::Of(engine).WorldToScreen(HeroAt().xy());
        // The ground line under the hero's start: every picture shown lies below it.
        const float floor = HeroAt().y - Body().boxSize.y * 0.5f;
        const float feet = engine::Graphics::Of(engine).WorldToScreen({HeroAt().x, floor}).y;
        for (const engine::CanvasGroup* picture : controls.pictures) {
            if (!picture->gameObject().activeInHierarchy()) continue;
            const engine::RectF drawn = RectOf(*picture);
            const bool coversHero = hero.x > drawn.x && hero.x < drawn.x + drawn.w && hero.y - 20 > drawn.y &&
                                    hero.y - 20 < drawn.y + drawn.h;
            EXPECT_FALSE(coversHero) << shape.name << ": a control covers the hero at its start ("
                                     << picture->gameObject().transform().parent()->gameObject().name() << ")";
            EXPECT_GE(drawn.y, feet - 3.0f) << shape.name << ": a control reaches into the band above the ground ("
                                            << picture->gameObject().transform().parent()->gameObject().name() << ")";
        }
    }
}

// The saved control size scales the clusters from their corners; the saved opacity is the
// most their pictures show.
TEST_F(HudOnScreenTest, TheSavedSizeAndOpacityOfTheControlsApplyWhenTheyAreShown) {
    engine::GameObject& panel = *GUIManager::instance->panelController;
    auto& controls = *panel.GetComponent<OnScreenControls>();
    const engine::RectF jumpBefore = RectOf(*controls.buttonJump);
    DataManager::SetControlSize(1.5f);
    DataManager::SetControlOpacity(0.4f);
    panel.SetActive(false);
    panel.SetActive(true);
    engine.RunFrame();
    const engine::RectF jump = RectOf(*controls.buttonJump);
    EXPECT_NEAR(jump.w, jumpBefore.w * 1.5f, 0.5f);
    EXPECT_NEAR(jump.x + jump.w, jumpBefore.x + jumpBefore.w, 0.5f) << "scaled from the corner";
    EXPECT_NEAR(jump.y + jump.h, jumpBefore.y + jumpBefore.h, 0.5f);
    for (const engine::CanvasGroup* picture : controls.pictures) EXPECT_FLOAT_EQ(picture->alpha, 0.4f);

    DataManager::SetControlSize(9.0f);  // out of range: held at the largest
    DataManager::SetControlOpacity(0.0f);
    EXPECT_FLOAT_EQ(DataManager::ControlSize(), 1.5f);
    EXPECT_FLOAT_EQ(DataManager::ControlOpacity(), 0.3f) << "the controls never vanish altogether";
}

// A hit shows: the star bursts where the hero was hit and the screen's edges glow red for a
// moment, both on real time, so they show while the world stands still after the hit; the
// glow only while flashes are on.
TEST_F(HudTemplateTest, AHitBurstsAStarAndTheScreenGlowsUnlessFlashesAreOff) {
    const HurtFlash& flash = *GUIManager::instance->hurtFlash;
    const std::string star = PlayerBulletTemplates::kEffectHurt;
    ASSERT_TRUE(engine.templates().Has(star));
    EXPECT_FALSE(flash.showing());

    GameData::playerState = PlayerState::BIG;  // the hit shrinks the hero rather than ending the attempt
    Hero().Reset();
    engine.RunFrames(180);  // past the grace that follows a reset
    Hero().TakeDamage(nullptr);
    ASSERT_EQ(GameData::playerState, PlayerState::NORMAL) << "the hit did not land";
    EXPECT_TRUE(flash.showing()) << "no glow on a hit";
    EXPECT_TRUE(flash.glow->gameObject().activeInHierarchy());
    EXPECT_EQ(engine.pool().IdleCount(star), 0) << "the star is out";
    engine.time().SetTimeScale(0.0f);  // the world stands still after the hit
    engine.RunFrames(30);              // half a second
    EXPECT_FALSE(flash.showing()) << "the glow stays too long";
    EXPECT_FALSE(flash.glow->gameObject().activeInHierarchy());
    EXPECT_EQ(engine.pool().IdleCount(star), 1) << "the star burst and went back to the pool";

    DataManager::SetFlashes(false);
    GUIManager::instance->ShowHurtFlash();
    EXPECT_FALSE(flash.showing()) << "flashes are switched off";
}

// On a screen wide enough for each cluster, close together, to fit beside the 16:9 picture
// the controls stand in those side margins and leave the whole 16:9 picture free; a larger
// control size needs a wider screen for it.
TEST_F(HudOnScreenTest, OnAWideEnoughScreenTheControlsStandInTheSideMargins) {
    struct Case {
        const char* name;
        float width;
        float size;
        bool inMargins;
    };
    const Case cases[] = {
        {"16:9", 1280, 1.0f, false},
        {"20:9", 1600, 1.0f, false},
        {"20:9, smaller controls", 1600, 0.8f, true},
        {"21:9", 1680, 1.0f, true},
        {"21:9, larger controls", 1680, 1.2f, false},
    };
    engine::GameObject& panel = *GUIManager::instance->panelController;
    const OnScreenControls& controls = *panel.GetComponent<OnScreenControls>();
    for (const Case& c : cases) {
        DataManager::SetControlSize(c.size);
        engine::Graphics::Of(engine).SetScreenSize({c.width, 720});
        panel.SetActive(false);
        panel.SetActive(true);
        engine.RunFrame();
        EXPECT_EQ(controls.inMargins(), c.inMargins) << c.name;
        if (!c.inMargins) continue;
        const float margin = (c.width - 1280) * 0.5f;
        for (const engine::CanvasGroup* picture : controls.pictures) {
            if (!picture->gameObject().activeInHierarchy()) continue;
            const engine::RectF drawn = RectOf(*picture);
            const bool beside = drawn.x + drawn.w <= margin + 0.5f || drawn.x >= c.width - margin - 0.5f;
            EXPECT_TRUE(beside) << c.name << ": a control stands over the 16:9 picture at x " << drawn.x;
        }
        // The touch areas still meet and reach past the margins: nothing of a thumb's reach is lost.
        const engine::RectF left = RectOf(*controls.buttonLeft);
        const engine::RectF right = RectOf(*controls.buttonRight);
        EXPECT_NEAR(left.x + left.w, right.x, 0.01f) << c.name;
        EXPECT_GT(right.x + right.w, margin) << c.name;
    }
}

}  // namespace
}  // namespace game
