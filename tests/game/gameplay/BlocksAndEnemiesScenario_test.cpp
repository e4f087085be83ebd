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

#include "game/blocks/BlockController.h"
#include "game/blocks/ItemMushroom.h"
#include "game/blocks/ItemSpawnController.h"
#include "tests/game/gameplay/SketchSceneFixture.h"

namespace game {
namespace {

constexpr float kCell = 0.56f;
constexpr float kMapLeft = MapLoader::kMapLeft;
// The gap of the scenario level: columns 100 to 102.
constexpr float kGapLeft = kMapLeft + 100 * kCell;
constexpr float kGapRight = kMapLeft + 103 * kCell;
constexpr int kGroundRow = 5;  // the row the hero and the enemies walk in

class BlocksAndEnemiesScenarioTest : public testing_support::SketchSceneTest {
protected:
    void SetUp() override {
        SketchSceneTest::SetUp();
        ASSERT_TRUE(PlayFile("scenario_blocks.txt", "8_1"));
    }
    BaseEnemyController* EnemyAt(int column) const { return SketchSceneTest::EnemyAt(column, kGroundRow); }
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

    // 5. Kick it from the left.
    ASSERT_TRUE(KickFromTheLeft(*shell));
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
