// Boxes and bricks knocked by the real hero jumping from below: what each hit counts, what it
// releases for which hero, bounce against break, the used-up box, the one-hit-per-bump rule
// and the theme of the world.
#include "game/blocks/BlockController.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

#include "game/blocks/ItemBullet.h"
#include "game/blocks/ItemCoinSpawn.h"
#include "game/blocks/ItemLife.h"
#include "game/blocks/ItemMushroom.h"
#include "game/blocks/ItemShield.h"
#include "game/data/GameData.h"
#include "platform/engine/Log.h"
#include "tests/game/blocks/BlockFixture.h"

namespace game {
namespace {

class BlockControllerTest : public testing_support::BlockTest {};

TEST_F(BlockControllerTest, ACoinBoxWithThreeHitsPopsThreeCoinsThenIsUsedAndIgnoresAFourth) {
    Play();
    BlockController& box = Block("templateBoxCoin");
    box.numberHit = 3;
    // The number of hits was changed after the block was spawned, so Reset has to carry it over
    // into numberHitLeft. Without it the box would still have the single hit it was spawned with.
    box.Reset();
    const engine::Vector3 rest = box.transform().position();
    for (int hit = 1; hit <= 3; ++hit) {
        SCOPED_TRACE(hit);
        JumpAndLand();
        EXPECT_EQ(GameData::coin, hit);
        EXPECT_EQ(Played("coin"), hit);
        // The counter is a float but holds small whole numbers, 2, 1 and 0 here, so an exact
        // comparison works.
        EXPECT_EQ(box.numberHitLeft, 3.0f - static_cast<float>(hit));
        EXPECT_FALSE(box.isMove);
        // Compared without a tolerance, so that even a tiny drift left by one bump, which would
        // add up over several hits, is caught.
        EXPECT_EQ(box.transform().position(), rest) << "back exactly where it rests";
    }
    EXPECT_EQ(SpriteOf(box.gameObject()), "blocks/question_box_used");
    EXPECT_EQ(box.gameObject().layer(), GameLayers::kGround);
    JumpAndLand();
    EXPECT_EQ(GameData::coin, 3) << "a used box gives nothing";
    EXPECT_FALSE(box.isMove);
}

// Stops the world at two moments of a single bump: the first frame in which the box moves, and the
// frame in which it turns. The coin must be missing at the first and counted at the second.
TEST_F(BlockControllerTest, TheCoinComesAtTheTopOfTheBumpAndTheHeroIsSentDown) {
    Play();
    BlockController& box = Block("templateBoxCoin");
    input->Jump();
    engine().RunFrame();
    for (int i = 0; i < 100 && !box.isMove; ++i) engine().RunFrame();
    ASSERT_TRUE(box.isMove);
    // The changed tag takes the head box out of play after the hit, so the same jump cannot knock
    // another block.
    EXPECT_EQ(hero->headBox->gameObject().tag(), "Disable");
    EXPECT_LT(body->vectorSpeed.y, 0.0f) << "stopped and falling away";
    EXPECT_EQ(body->direction, 0);
    EXPECT_EQ(GameData::coin, 0) << "nothing yet while the box rises";
    const float rest = box.startPosition.y;
    while (box.direction == 1) engine().RunFrame();
    // The box has only just stopped rising, so it is still above its resting height. That ties the
    // coin to the top of the bump and not to its end.
    EXPECT_GT(box.transform().position().y, rest);
    EXPECT_EQ(GameData::coin, 1);
    const engine::GameObject* coin = gameplay->itemSpawnController->item.Get();
    ASSERT_NE(coin, nullptr);
    EXPECT_NE(coin->GetComponent<ItemCoinSpawn>(), nullptr);
    EXPECT_NEAR(coin->transform().position().z, box.transform().position().z + 0.1f, 1e-5f);
}

// Mushroom and bullet blocks follow the same rule: a small hero gets a mushroom, a big or special
// one a bullet. The life and shield blocks are listed with the item they are named for.
TEST_F(BlockControllerTest, PowerUpBlocksReleaseWhatTheHerosStateCallsFor) {
    struct Case {
        const char* field;
        PlayerState state;
        const char* expected;  // the kind of item spawned
    };
    const Case cases[] = {
        {"templateBoxMushroom", PlayerState::NORMAL, "mushroom"},
        {"templateBoxMushroom", PlayerState::BIG, "bullet"},
        {"templateBoxMushroom", PlayerState::SPECIAL, "bullet"},
        {"templateBoxBullet", PlayerState::NORMAL, "mushroom"},
        {"templateBoxBullet", PlayerState::BIG, "bullet"},
        {"templateHiddenBullet", PlayerState::SPECIAL, "bullet"},
        {"templateBrickBlockBullet", PlayerState::NORMAL, "mushroom"},
        {"templateBoxLive", PlayerState::BIG, "life"},
        {"templatebrickBlockLive", PlayerState::NORMAL, "life"},
        {"templateHiddenShield", PlayerState::NORMAL, "shield"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " for state " + std::to_string(static_cast<int>(c.state)));
        Restart();
        // Set after the new world is made and before Play, so the hero is created with this state
        // already in place.
        GameData::playerState = c.state;
        Play();
        BlockController& block = Block(c.field);
        JumpAndLand();
        const engine::GameObject* item = gameplay->itemSpawnController->item.Get();
        ASSERT_NE(item, nullptr);
        // The item is recognised by the component it carries. The "other" branch turns an
        // unexpected item into a readable failure.
        const std::string kind = item->GetComponent<ItemMushroom>() != nullptr ? "mushroom"
                                 : item->GetComponent<ItemBullet>() != nullptr ? "bullet"
                                 : item->GetComponent<ItemLife>() != nullptr   ? "life"
                                 : item->GetComponent<ItemShield>() != nullptr ? "shield"
                                                                               : "other";
        EXPECT_EQ(kind, c.expected);
        EXPECT_EQ(block.numberHitLeft, 0.0f);
        EXPECT_TRUE(block.gameObject().activeSelf()) << "item blocks end used, not broken";
        EXPECT_EQ(SpriteOf(block.gameObject()), "blocks/question_box_used");
    }
}

// The same brick has two outcomes. Under a small hero it moves and keeps its hit; under a big or
// special one it disappears without moving first and its counter drops to 0.
TEST_F(BlockControllerTest, APlainBrickBouncesUnderASmallHeroAndBreaksAtOnceUnderABigOne) {
    struct Case {
        PlayerState state;
        bool breaks;
    };
    for (const Case c :
         {Case{PlayerState::NORMAL, false}, Case{PlayerState::BIG, true}, Case{PlayerState::SPECIAL, true}}) {
        SCOPED_TRACE(static_cast<int>(c.state));
        Restart();
        GameData::playerState = c.state;
        Play();
        BlockController& brick = Block("templateBrickBlock");
        // Idle effects are counted before the jump. A break takes its effect out of an empty pool,
        // so the count stays at 0 while the fragments fly and becomes 1 once the effect has been
        // returned.
        const int breakEffects = engine().pool().IdleCount(std::string(BlockTemplates::kBreakBlockLight));
        // Gathers isMove over all the frames, because a bump may already have ended when the hero
        // lands.
        bool bumped = false;
        input->Jump();
        for (int i = 0; i < 100 && !body->isColidingBottom; ++i) {
            engine().RunFrame();
            bumped = bumped || brick.isMove;
        }
        EXPECT_EQ(bumped, !c.breaks);
        EXPECT_EQ(brick.gameObject().activeSelf(), !c.breaks);
        EXPECT_EQ(Played("break"), c.breaks ? 1 : 0);
        EXPECT_EQ(brick.numberHitLeft, c.breaks ? 0.0f : 1.0f) << "a small hero does not count a plain brick's hit";
        EXPECT_EQ(engine().pool().IdleCount(std::string(BlockTemplates::kBreakBlockLight)), breakEffects)
            << "a break effect is out while the fragments fly";
        // Waits a little past the effect's own duration, after which it must be back in the pool.
        RunSeconds(BlockTemplates::kBreakLight.timeOut + 0.1f);
        EXPECT_EQ(engine().pool().IdleCount(std::string(BlockTemplates::kBreakBlockLight)), c.breaks ? 1 : 0);
    }
}

TEST_F(BlockControllerTest, TwoBlocksTouchedByTheHeadInOneStepCountOneHit) {
    Play();
    // Two boxes side by side over the hero's head, their seam right above its middle.
    BlockController& left = Block("templateBoxCoin", -0.28f);
    // The centres lie 0.28 on either side of the hero, so the blocks meet at x 0 and the head
    // touches both in the same step.
    BlockController& right = Block("templateBoxCoin", 0.28f);
    input->Jump();
    for (int i = 0; i < 100 && !left.isMove && !right.isMove; ++i) engine().RunFrame();
    EXPECT_NE(left.isMove, right.isMove) << "exactly one of them is knocked";
    // Each box starts with one hit, so the sum falls from 2 to 1 whichever of them is chosen. The
    // test does not depend on which one wins.
    EXPECT_EQ(left.numberHitLeft + right.numberHitLeft, 1.0f);
    // Lets the jump finish and the bump settle, so that a late hit on the second box would still
    // show up as a second coin.
    for (int i = 0; i < 100 && !body->isColidingBottom; ++i) engine().RunFrame();
    RunSeconds(0.3f);
    EXPECT_EQ(GameData::coin, 1);
}

TEST_F(BlockControllerTest, TheWorldIdPicksTheLightOrDarkPictureAndBreakEffect) {
    struct Case {
        const char* world;
        bool light;
    };
    // Worlds ending in _1 or _3 are light, those ending in _2 or _4 dark. The last two ids end in
    // 1 and 3 but have no underscore, and they count as dark.
    const Case cases[] = {{"1_1", true},  {"2_3", true}, {"8_3", true}, {"2_2", false},
                          {"1_4", false}, {"21", false}, {"13", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.world);
        // The world must be set before the blocks are spawned, since each takes its picture and
        // break effect from it as it appears.
        GameData::world = c.world;
        EXPECT_EQ(BlockController::IsLightTheme(c.world), c.light);
        BlockController& brick = Block("templateBrickBlock", 3.0f);
        EXPECT_EQ(SpriteOf(brick.gameObject()), c.light ? "blocks/brick" : "blocks/brick_dark");
        EXPECT_EQ(brick.effectDestroy, c.light ? BlockTemplates::kBreakBlockLight : BlockTemplates::kBreakBlockDark);
        BlockController& box = Block("templateBoxCoin", 5.0f);
        EXPECT_EQ(SpriteOf(box.gameObject()), "blocks/question_box") << "the box is gold in both themes";
    }
}

// Before the hit the block has no picture and sits on a layer of its own. The hit gives it both
// the used picture and the ground layer, and the second jump proves that the layer makes it solid.
TEST_F(BlockControllerTest, AHiddenBlockIsPassedThroughUntilHitThenStandsAsAUsedBlock) {
    Play();
    BlockController& hidden = Block("templateHiddenCoin");
    EXPECT_EQ(SpriteOf(hidden.gameObject()), "");
    EXPECT_EQ(hidden.gameObject().layer(), BlockTemplates::kHiddenBlockLayer);
    JumpAndLand();
    EXPECT_EQ(GameData::coin, 1);
    EXPECT_EQ(SpriteOf(hidden.gameObject()), "blocks/question_box_used");
    EXPECT_EQ(hidden.gameObject().layer(), GameLayers::kGround);
    // Now solid: the next jump stops under it.
    input->Jump();
    float highest = 0.0f;
    for (int i = 0; i < 100; ++i) {
        engine().RunFrame();
        // Follows the top of the hero's body, its centre plus half its height, since that is the
        // part that would enter the block.
        highest = std::max(highest, hero->transform().position().y + body->boxSize.y * 0.5f);
    }
    // The block's bottom is 1.6 above the ground and a free jump rises about 2.4, so staying below
    // it means the hero was stopped.
    EXPECT_LT(highest, kGroundTop + kBlockBottom);
}

TEST_F(BlockControllerTest, OnlyAnEnabledHeadBoxHitsAndAnUnknownUsedLayerIsLogged) {
    Play();
    BlockController& box = Block("templateBoxCoin");
    // The hero's body touching the box (it walks into it sideways) is no hit.
    hero->transform().SetPosition(box.transform().position());
    // Five physics steps of overlap with the body leave the counter at 1, so contact alone does
    // not count as a hit.
    RunSeconds(0.1f);
    EXPECT_EQ(box.numberHitLeft, 1.0f);

    // The name is looked up when the box is used up. A name that matches no layer is logged, and
    // the box still ends on the ground layer.
    box.layerAfterHit = "NoSuchLayer";
    engine::ScopedLogCapture log;
    // Moves the hero out of the box and slightly above the ground, then gives it time to land,
    // because JumpAndLand needs a hero that is standing.
    hero->transform().SetPosition({0.0f, kGroundTop + 0.3f, -5.0f});
    RunSeconds(0.3f);
    JumpAndLand();
    EXPECT_EQ(box.numberHitLeft, 0.0f);
    EXPECT_EQ(box.gameObject().layer(), GameLayers::kGround);
    EXPECT_TRUE(log.Contains("NoSuchLayer")) << log.Text();
}

}  // namespace
}  // namespace game
