// Blocks, items and enemies together in the real game scene, on the level sketch
// tests/data/levels/scenario_blocks.txt, compiled in-process and built by the real level
// builder, played with the keyboard on the virtual clock. The hero bumps a coin box, takes
// the mushroom of the next box and grows, stomps a walking mushroom, stomps a tortoise and
// kicks its shell, which knocks out the mushroom walking behind it and slides on into a gap,
// jumps the gap, is hurt by the last mushroom (big again to small, still alive) and stomps it.
//
// The steps wait for what they need (an enemy in reach, a landing) rather than counting
// frames, and each one states what it expected when it fails.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>

#include "game/blocks/BlockController.h"
#include "game/blocks/ItemMushroom.h"
#include "game/blocks/ItemSpawnController.h"
#include "game/data/GameData.h"
#include "game/data/SavedDataFixture.h"
#include "game/enemies/BaseEnemyController.h"
#include "game/enemies/TurtleShield.h"
#include "game/gameplay/GamePlayController.h"
#include "game/gameplay/MainGameScene.h"
#include "game/kinematics/BaseObjectController.h"
#include "game/level/LevelSketchCompiler.h"
#include "game/level/MapAssetManager.h"
#include "game/level/MapLoader.h"
#include "game/player/CharacterController.h"
#include "game/player/HeroRig.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/TextFile.h"
#include "platform/input/Input.h"

namespace game {
namespace {

constexpr float kCell = 0.56f;
constexpr float kMapLeft = MapLoader::kMapLeft;
// The gap of the scenario level: columns 100 to 102.
constexpr float kGapLeft = kMapLeft + 100 * kCell;
constexpr float kGapRight = kMapLeft + 103 * kCell;
// A walking enemy this near is jumped at: the hero reaches its top on the way down
// and steers over it in the air.
constexpr float kJumpReach = 2.5f;

class BlocksAndEnemiesScenarioTest : public testing_support::SavedDataTest {
protected:
    void SetUp() override {
        SavedDataTest::SetUp();
        GameData::LoadData();
        const std::string sketchPath = std::string(QUILLORUN_SOURCE_DIR) + "/tests/data/levels/scenario_blocks.txt";
        const std::optional<std::string> sketch = engine::ReadTextFile(sketchPath);
        ASSERT_TRUE(sketch) << sketchPath << " cannot be read";
        const SketchCompileResult compiled = LevelSketchCompiler::Compile(*sketch, sketchPath);
        ASSERT_TRUE(compiled.Ok()) << compiled.problems.Text();
        ASSERT_EQ(compiled.mapName, "level8_1");
        // The only level of this catalogue, played as the saved world.
        ASSERT_TRUE(catalogue.AddTextMap(compiled.mapName + ".json", compiled.json));
        GameData::world = "8_1";

        std::string error;
        const auto rig = HeroRig::Load(std::string(QUILLORUN_ASSET_DIR) + "/atlas/hero_rig.json", error);
        ASSERT_TRUE(rig) << error;
        MainGameScene::Register(engine, catalogue, rig);
        engine.scenes().LoadScene(GamePlayController::kGameScene);
        engine.RunFrames(30);  // the grace period of the start and the view settle
        ASSERT_NE(GamePlayController::instance, nullptr);
        ASSERT_TRUE(GamePlayController::instance->mapLoader->built()) << "the scenario level is built";
    }

    CharacterController& Hero() const { return *GamePlayController::instance->characterController; }
    BaseObjectController& Body() const { return *Hero().baseObjectController; }
    float HeroX() const { return Hero().transform().position().x; }
    bool Grounded() const { return Body().isColidingBottom; }

    // One frame with A, D and Space held as asked; only changes are sent as key events.
    void Step(bool left, bool right, bool jump) {
        engine.SetInputHook([&] {
            engine::Input& input = engine::Input::Of(engine);
            Send(input, engine::Key::A, left_, left);
            Send(input, engine::Key::D, right_, right);
            Send(input, engine::Key::Space, jump_, jump);
        });
        engine.RunFrame();
        engine.SetInputHook(nullptr);
    }
    void Idle(int frames) {
        for (int i = 0; i < frames; ++i) Step(false, false, false);
    }

    // The object the builder placed for a cell, or null.
    engine::GameObject* Placed(MapPlacement::Kind kind, int column, int row) const {
        for (const MapPlacement& placement : GamePlayController::instance->mapLoader->placements()) {
            if (placement.kind == kind && placement.column == column && placement.row == row) {
                return placement.instance.Get();
            }
        }
        return nullptr;
    }
    BaseEnemyController* EnemyAt(int column) const {
        engine::GameObject* enemy = Placed(MapPlacement::Kind::Enemy, column, 5);
        return enemy != nullptr ? enemy->GetComponent<BaseEnemyController>() : nullptr;
    }

    // The one shell lying or sliding in the scene.
    TurtleShield* Shell() {
        for (engine::GameObject* root : engine.scenes().activeScene().RootObjects()) {
            if (!root->activeInHierarchy()) continue;
            if (auto* shell = root->GetComponent<TurtleShield>()) return shell;
        }
        return nullptr;
    }

    // Jumps straight up under whatever is overhead and waits for the landing.
    testing::AssertionResult JumpAndLand() {
        Step(false, false, true);
        Step(false, false, false);
        for (int i = 0; i < 300 && !Grounded(); ++i) Step(false, false, false);
        if (!Grounded()) return testing::AssertionFailure() << "the hero never landed after its jump";
        return testing::AssertionSuccess();
    }

    // Runs at `enemy` and comes down on it: jumps when it is within reach ahead and steers
    // over it in the air, until `done` holds. Fails if the hero is hurt on the way.
    testing::AssertionResult StompOn(const engine::GameObject& enemy, const std::function<bool()>& done) {
        const PlayerState state = Hero().currentState;
        for (int frame = 0; frame < 1200; ++frame) {
            if (done()) {
                Step(false, false, false);
                return testing::AssertionSuccess();
            }
            if (Hero().isDie || Hero().currentState != state) {
                return testing::AssertionFailure() << "the hero was hurt running at the enemy at x "
                                                   << enemy.transform().position().x << " (hero at " << HeroX() << ")";
            }
            const float ahead = enemy.transform().position().x - HeroX();
            const bool jump = Grounded() ? (!jump_ && std::fabs(ahead) <= kJumpReach) : jump_;
            Step(ahead < -0.05f, ahead > 0.05f, jump);
        }
        return testing::AssertionFailure() << "no stomp within 20 s; the enemy is at x "
                                           << enemy.transform().position().x << ", the hero at " << HeroX();
    }

    // Walks right (or left) until `done` holds.
    testing::AssertionResult WalkUntil(bool right, const std::function<bool()>& done, const char* what) {
        for (int frame = 0; frame < 1200 && !done(); ++frame) {
            if (Hero().isDie) return testing::AssertionFailure() << "the hero died walking until " << what;
            Step(!right, right, false);
        }
        Step(false, false, false);
        if (!done()) return testing::AssertionFailure() << "not within 20 s: " << what << " (hero at " << HeroX() << ")";
        return testing::AssertionSuccess();
    }

    MapAssetManager catalogue = MapAssetManager::WithDefaultThemes();
    engine::Engine engine;  // frames of 1/60 s, as on a phone

private:
    static void Send(engine::Input& input, engine::Key key, bool& held, bool wanted) {
        if (held == wanted) return;
        if (wanted) {
            input.KeyDown(key);
        } else {
            input.KeyUp(key);
        }
        held = wanted;
    }

    bool left_ = false;
    bool right_ = false;
    bool jump_ = false;
};

TEST_F(BlocksAndEnemiesScenarioTest, CoinMushroomStompShellAndAHitPlayedThroughOnOneLevel) {
    ASSERT_TRUE(Grounded()) << "the hero stands on its start cell";
    ASSERT_EQ(Hero().currentState, PlayerState::NORMAL);
    const int lives = GameData::life;

    // 1. The coin box over the start: one coin.
    const int coins = GameData::coin;
    ASSERT_TRUE(JumpAndLand());
    EXPECT_EQ(GameData::coin, coins + 1) << "the coin box over the start gives one coin";

    // 2. The mushroom box in column 8: walk under it, bump it, chase the mushroom it lets out.
    engine::GameObject* mushroomBox = Placed(MapPlacement::Kind::Object, 8, 2);
    ASSERT_NE(mushroomBox, nullptr) << "the mushroom box is placed";
    const float boxX = mushroomBox->transform().position().x;
    ASSERT_TRUE(WalkUntil(true, [&] { return HeroX() >= boxX - 0.05f; }, "under the mushroom box"));
    Idle(10);
    ASSERT_TRUE(JumpAndLand());
    EXPECT_EQ(mushroomBox->GetComponent<BlockController>()->numberHitLeft, 0.0f) << "the mushroom box took the hit";
    engine::GameObject* mushroom = GamePlayController::instance->itemSpawnController->item.Get();
    ASSERT_NE(mushroom, nullptr) << "the bump released an item";
    ASSERT_NE(mushroom->GetComponent<ItemMushroom>(), nullptr) << "the item is the mushroom";
    // It rises out of the box and walks off to the right: follow it until it is taken.
    for (int frame = 0; frame < 900 && Hero().currentState != PlayerState::BIG; ++frame) {
        ASSERT_FALSE(Hero().isDie) << "died following the mushroom";
        const float ahead = mushroom->activeSelf() ? mushroom->transform().position().x - HeroX() : 0.0f;
        Step(ahead < -0.1f, ahead > 0.1f, false);
    }
    ASSERT_EQ(Hero().currentState, PlayerState::BIG) << "taking the mushroom made the hero big";
    EXPECT_FALSE(mushroom->activeSelf()) << "the taken mushroom leaves the field";
    for (int i = 0; i < 120 && Hero().isGrowUp; ++i) Idle(1);
    ASSERT_FALSE(Hero().isGrowUp) << "the growth ends";
    EXPECT_EQ(GameData::playerState, PlayerState::BIG);

    // 3. The walking mushroom of column 40: stomped, it leaps off and dies; the hero stays big.
    BaseEnemyController* walker = EnemyAt(40);
    ASSERT_NE(walker, nullptr) << "the walking mushroom of column 40 is placed";
    ASSERT_TRUE(StompOn(walker->gameObject(), [&] { return walker->isDie || !walker->gameObject().activeSelf(); }));
    EXPECT_EQ(Hero().currentState, PlayerState::BIG);

    // 4. The tortoise of column 70: stomped, it leaves a resting shell.
    BaseEnemyController* tortoise = EnemyAt(70);
    BaseEnemyController* behind = EnemyAt(78);
    ASSERT_NE(tortoise, nullptr) << "the tortoise of column 70 is placed";
    ASSERT_NE(behind, nullptr) << "the mushroom of column 78 is placed";
    ASSERT_TRUE(StompOn(tortoise->gameObject(), [&] { return !tortoise->gameObject().activeSelf(); }));
    TurtleShield* shell = Shell();
    ASSERT_NE(shell, nullptr) << "the stomped tortoise left a shell";
    EXPECT_FALSE(shell->isMoving) << "the shell rests until kicked";
    ASSERT_FALSE(behind->isDie) << "the mushroom behind the tortoise is still walking";

    // 5. Kick it from the left: drift left of it in the air, then walk into it.
    const float clearance = Body().boxSize.x * 0.5f + 0.5f;
    for (int frame = 0; frame < 600 && !shell->isMoving; ++frame) {
        ASSERT_EQ(Hero().currentState, PlayerState::BIG) << "hurt before the kick, frame " << frame;
        const float shellX = shell->transform().position().x;
        if (!Grounded()) {
            Step(HeroX() > shellX - clearance, false, false);
        } else if (HeroX() < shellX) {
            Step(false, true, false);
        } else {
            Step(true, false, true);  // right of it: over it to the left
        }
    }
    ASSERT_TRUE(shell->isMoving) << "the hero's touch kicked the shell";
    const float kickedAt = shell->transform().position().x;
    Idle(5);
    EXPECT_GT(shell->transform().position().x, kickedAt) << "kicked from the left, it slides right";

    // 6. The sliding shell knocks out the mushroom that walked behind the tortoise.
    for (int frame = 0; frame < 600 && !behind->isDie; ++frame) {
        Idle(1);
        ASSERT_EQ(Hero().currentState, PlayerState::BIG) << "the hero was hurt while the shell slid, frame " << frame;
    }
    ASSERT_TRUE(behind->isDie) << "the shell knocked out the mushroom behind the tortoise";
    EXPECT_LT(std::fabs(shell->transform().position().x - behind->transform().position().x), 1.5f)
        << "the shell was at the mushroom when it died";
    EXPECT_GT(behind->transform().position().x - HeroX(), 2.0f) << "and the hero was well away from it";
    EXPECT_TRUE(shell->isMoving) << "the shell slides on";

    // 7. It slides on into the gap and falls out of the map.
    for (int frame = 0; frame < 600 && shell->gameObject().activeSelf(); ++frame) Idle(1);
    EXPECT_FALSE(shell->gameObject().activeSelf()) << "the shell fell out through the gap, back into the pool";

    // 8. Over the gap.
    ASSERT_TRUE(WalkUntil(true, [&] { return HeroX() + Body().boxSize.x * 0.5f >= kGapLeft - 0.1f; }, "at the gap"));
    bool landed = false;
    for (int frame = 0; frame < 240 && !landed; ++frame) {
        Step(false, true, true);  // a full jump, held
        ASSERT_FALSE(Hero().isDie) << "fell into the gap";
        landed = Grounded() && HeroX() - Body().boxSize.x * 0.5f > kGapRight;
    }
    ASSERT_TRUE(landed) << "landed beyond the gap";

    // 9. The last mushroom: walk until it wakes, then stand and let it walk into the hero.
    BaseEnemyController* last = EnemyAt(135);
    ASSERT_NE(last, nullptr) << "the mushroom of column 135 is placed";
    ASSERT_TRUE(WalkUntil(true, [&] { return last->isActive; }, "the last mushroom wakes"));
    for (int frame = 0; frame < 900 && Hero().currentState == PlayerState::BIG; ++frame) Idle(1);
    ASSERT_EQ(Hero().currentState, PlayerState::NORMAL) << "the touch of the last mushroom made the hero small";
    EXPECT_FALSE(Hero().isDie) << "a big hero survives a hit";
    EXPECT_TRUE(Hero().isSaving) << "and is untouchable for a while";
    EXPECT_FALSE(last->isDie) << "the hit came from its side, not from a stomp";
    for (int i = 0; i < 120 && Hero().isGrowUp; ++i) Idle(1);
    ASSERT_FALSE(Hero().isGrowUp) << "the shrinking ends";
    EXPECT_EQ(GameData::playerState, PlayerState::NORMAL);

    // 10. Still playing: the small hero stomps the mushroom that hurt it.
    ASSERT_TRUE(StompOn(last->gameObject(), [&] { return last->isDie; }));
    EXPECT_FALSE(Hero().isDie);
    EXPECT_EQ(GameData::life, lives) << "no life was lost on the way";
    EXPECT_EQ(GameData::coin, coins + 1);
}

}  // namespace
}  // namespace game
