// A small level built from a sketch by the real level builder in the real game scene: the
// hero, played with the keyboard, jumps under a coin box and the run's coin count goes up
// by one; a brick beside it with a coin on top hands that coin over too.
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>

#include "game/blocks/BlockController.h"
#include "game/data/Context.h"
#include "game/data/GameData.h"
#include "game/data/SavedDataFixture.h"
#include "game/gameplay/GamePlayController.h"
#include "game/gameplay/MainGameScene.h"
#include "game/kinematics/BaseObjectController.h"
#include "game/level/LevelSketchCompiler.h"
#include "game/level/MapAssetManager.h"
#include "game/level/MapLoader.h"
#include "game/player/CharacterController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "platform/render/SpriteRenderer.h"

namespace game {
namespace {

// The hero starts in column 1 and lands a little right of its cell's middle, under column
// 2; the coin box is three cells over the ground, within a jump. Column 8 has a brick with a
// coin resting on it.
constexpr const char* kSketch = R"([level]
name = level1_1
[map]
..............
..............
..............
..............
..............
..............
##############
##############
[items]
..............
........o.....
..?.....B.....
..............
..............
.S............
..............
..............
)";

class BlockScenarioTest : public testing_support::SavedDataTest {
protected:
    void SetUp() override {
        SavedDataTest::SetUp();
        GameData::LoadData();
        Context::coinCollect = 0;
        const SketchCompileResult compiled = LevelSketchCompiler::Compile(kSketch, "blocks.txt");
        ASSERT_TRUE(compiled.Ok()) << compiled.problems.Text();
        ASSERT_TRUE(catalogue.AddTextMap("level1_1.json", compiled.json));
        MainGameScene::Register(engine, catalogue, std::nullopt);
        engine.scenes().LoadScene(GamePlayController::kGameScene);
        engine.RunFrames(30);  // the grace period of the start and the view settle
    }

    CharacterController& Hero() const { return *GamePlayController::instance->characterController; }
    BaseObjectController& Body() const { return *Hero().baseObjectController; }

    void Frame(engine::Key press = engine::Key::Count, engine::Key release = engine::Key::Count) {
        engine.SetInputHook([this, press, release] {
            if (press != engine::Key::Count) engine::Input::Of(engine).KeyDown(press);
            if (release != engine::Key::Count) engine::Input::Of(engine).KeyUp(release);
        });
        engine.RunFrame();
        engine.SetInputHook(nullptr);
    }
    void JumpAndLand() {
        Frame(engine::Key::Space);
        Frame(engine::Key::Count, engine::Key::Space);
        for (int i = 0; i < 300 && !Body().isColidingBottom; ++i) Frame();
        ASSERT_TRUE(Body().isColidingBottom);
        for (int i = 0; i < 30; ++i) Frame();
    }
    BlockController* BlockPlaced(const char* field) const {
        for (const MapPlacement& placement : GamePlayController::instance->mapLoader->placements()) {
            if (placement.templateName == field && placement.instance.Get() != nullptr) {
                return placement.instance.Get()->GetComponent<BlockController>();
            }
        }
        return nullptr;
    }

    MapAssetManager catalogue = MapAssetManager::WithDefaultThemes();
    engine::Engine engine;  // frames of 1/60 s, as on a phone
};

TEST_F(BlockScenarioTest, TheHeroJumpsUnderACoinBoxAndTheCoinCountGoesUpByOne) {
    ASSERT_NE(GamePlayController::instance, nullptr);
    BlockController* box = BlockPlaced("templateBoxCoin");
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(Body().isColidingBottom);
    const int coins = GameData::coin;
    JumpAndLand();
    EXPECT_EQ(GameData::coin, coins + 1);
    EXPECT_EQ(Context::coinCollect, 1);
    EXPECT_EQ(box->numberHitLeft, 0.0f);
    EXPECT_EQ(box->gameObject().GetComponent<engine::SpriteRenderer>()->sprite(), "blocks/question_box_used");
    JumpAndLand();
    EXPECT_EQ(GameData::coin, coins + 1) << "the used box gives no more";
}

TEST_F(BlockScenarioTest, ABrickKnockedUnderACoinHandsTheCoinToTheHero) {
    BlockController* brick = BlockPlaced("templateBrickBlock");
    ASSERT_NE(brick, nullptr);
    // Walk right until the hero stands under the brick.
    const float brickX = brick->transform().position().x;
    Frame(engine::Key::D);
    for (int i = 0; i < 300 && Hero().transform().position().x < brickX - 0.05f; ++i) Frame();
    Frame(engine::Key::Count, engine::Key::D);
    for (int i = 0; i < 20; ++i) Frame();
    ASSERT_NEAR(Hero().transform().position().x, brickX, 0.3f);
    const int coins = GameData::coin;
    JumpAndLand();
    EXPECT_TRUE(brick->gameObject().activeSelf()) << "a small hero only bumps it";
    EXPECT_EQ(GameData::coin, coins + 1);
}

}  // namespace
}  // namespace game
