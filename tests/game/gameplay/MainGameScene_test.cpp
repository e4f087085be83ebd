// The game scene: it builds the saved level and starts play at once with the hero standing on
// its start cell in view; falling out costs a life and loads the scene anew.
#include "game/gameplay/MainGameScene.h"

#include <gtest/gtest.h>

#include "game/data/DataManager.h"
#include "game/gameplay/GUIManager.h"
#include "game/gameplay/PanelStartWorld.h"
#include "game/gameplay/SoundController.h"
#include "game/level/MapLoader.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "tests/game/gameplay/GameSceneFixture.h"

namespace game {
namespace {

// Drives the scene from its start through a death, once with the HUD alone and once with the level
// panels. With the HUD alone the fixture's two frames already bring the level and a running clock,
// and a fall costs a life at once. With the panels the same steps wait for the player: the map is
// built after the start panel's button is clicked, and a fall opens the continue panel with the
// lives untouched. Both deaths are caused by moving the hero far below the ground and running
// frames.
class MainGameSceneTest : public testing_support::GameSceneTest {};

TEST_F(MainGameSceneTest, PlayStartsAtOnceWithTheHeroOnItsStartCellInView) {
    ASSERT_NE(GamePlayController::instance, nullptr);
    GamePlayController& gameplay = *GamePlayController::instance;
    ASSERT_NE(gameplay.characterController, nullptr);
    ASSERT_NE(gameplay.mapLoader, nullptr);
    EXPECT_EQ(gameplay.mapLoader->mapName, "level1_1");
    EXPECT_FLOAT_EQ(engine.time().timeScale(), 1.0f);
    EXPECT_TRUE(Hero().gameObject().activeInHierarchy());
    EXPECT_LT(gameplay.timePlay, GamePlayController::kLevelTime);
    // Ten frames give the hero time to settle. Its feet, the centre less half the box height,
    // should then rest at -5.26 + 1.12 = -4.14 plus the body's vertical offset.
    engine.RunFrames(10);
    EXPECT_TRUE(Body().isColidingBottom);
    // The ground of 1-1 is two rows high over the bottom edge at -5.26.
    EXPECT_NEAR(HeroAt().y - Body().boxSize.y * 0.5f, -5.26f + 2 * 0.56f + Body().offsetVertical, 1e-3f);
    const engine::Camera* view = engine::Camera::Main(engine);
    ASSERT_NE(view, nullptr);
    // The distance from the camera's centre is compared with half the view's width, so this checks
    // the horizontal direction only.
    EXPECT_LT(std::abs(HeroAt().x - view->transform().position().x), view->HalfWidth());
    EXPECT_NE(SoundController::instance, nullptr);
}

TEST_F(MainGameSceneTest, FallingOutCostsALifeAndLoadsTheSceneAgain) {
    ASSERT_EQ(GameData::life, 5);
    // Kept for its address alone: the reload replaces the hero, so this pointer must not be
    // followed afterwards.
    const CharacterController* first = &Hero();
    const SoundController* sound = SoundController::instance;
    // Well below the ground's bottom edge at -5.26. Only the height matters, so x stays as it was.
    Hero().transform().SetPosition({HeroAt().x, -10.5f, -5.0f});
    engine.RunFrame();
    EXPECT_EQ(GameData::life, 4);
    EXPECT_EQ(DataManager::Life(), 4) << "saved before the reload";
    // The life is gone after one frame, but the new scene needs these further frames before its
    // controller and hero can be looked up.
    engine.RunFrames(2);
    ASSERT_NE(GamePlayController::instance, nullptr);
    EXPECT_NE(&Hero(), first) << "a new scene with a new hero";
    EXPECT_TRUE(Hero().gameObject().activeInHierarchy());
    // Shows that the new hero stands at the start again and did not inherit the fallen position.
    EXPECT_GT(HeroAt().y, -5.0f);
    EXPECT_EQ(SoundController::instance, sound) << "the sound player lives on";
}

class MainGameSceneWithPanelsTest : public testing_support::GameSceneTest {
protected:
    MainGameScene::Panels ScenePanels() const override { return MainGameScene::Panels::All; }
};

TEST_F(MainGameSceneWithPanelsTest, TheGameOpensOnTheWorldStartPanelAndADeathOffersARevive) {
    const GUIManager& gui = *GUIManager::instance;
    for (engine::GameObject* panel : {gui.panelContinue, gui.panelGameOver, gui.panelCompleteWorld, gui.panelEndWorld,
                                      gui.panelVideoGift, gui.panelFreeCoin}) {
        ASSERT_NE(panel, nullptr);
        EXPECT_FALSE(panel->activeSelf());
    }
    ASSERT_NE(gui.panelStartWorld, nullptr);
    EXPECT_TRUE(gui.panelStartWorld->activeInHierarchy());
    // Time stands still behind the start panel, and the level is not even built until the player
    // continues.
    EXPECT_EQ(engine.time().timeScale(), 0.0f);
    EXPECT_FALSE(GamePlayController::instance->mapLoader->built());

    gui.panelStartWorld->GetComponent<PanelStartWorld>()->buttonContinue->Click();
    engine.RunFrames(10);
    EXPECT_FALSE(gui.panelStartWorld->activeSelf());
    EXPECT_TRUE(GamePlayController::instance->mapLoader->built());
    EXPECT_EQ(engine.time().timeScale(), 1.0f);
    EXPECT_TRUE(Hero().gameObject().activeInHierarchy());

    // Read after the start, so that the comparison below covers the death alone.
    const int lives = GameData::life;
    Hero().transform().SetPosition({HeroAt().x, -10.5f, -5.0f});
    engine.RunFrames(2);
    EXPECT_TRUE(gui.panelContinue->activeSelf()) << "a revive is offered";
    // An open offer has not cost anything yet; the life is at stake only once the player declines.
    EXPECT_EQ(GameData::life, lives);
}

}  // namespace
}  // namespace game
