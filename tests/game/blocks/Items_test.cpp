// The pick-ups: the popping coin that counts at once, placed coins taken by the hero or by a
// knocked block under them and turning with the coin model, one effect however many of the
// hero's colliders touch, rising and walking items, the fire power-up that settles, and
// items leaving the field.
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <string_view>

#include "game/blocks/BaseItemMove.h"
#include "game/blocks/ItemBullet.h"
#include "game/blocks/ItemCoin.h"
#include "game/blocks/ItemCoinSpawn.h"
#include "game/blocks/ItemMushroom.h"
#include "game/data/Context.h"
#include "game/data/GameData.h"
#include "game/level/MapLoader.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/Log.h"
#include "tests/game/blocks/BlockFixture.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector3;

// Runs the pick-ups in a live level, from spawn to the moment they are taken, settle or leave the
// field. Items come out of the engine's pool, directly or through the item spawner, frames are
// run, and the outcome is read from the coin counters, the hero's state, the sounds played and the
// pool's idle counts. The idle counts tell an item handed back to the pool from one merely
// switched off. Each test calls Play before it touches gameplay or hero.
class ItemsTest : public testing_support::BlockTest {
protected:
    // Uses EXPECT because the ASSERT macros return void and cannot stand in a function with a
    // result. The reference is to a pooled object, so a later Spawn on the same path may hand out
    // the same one again.
    GameObject& Spawn(std::string_view path, Vector3 at) {
        GameObject* item = engine().pool().Spawn(std::string(path), at);
        EXPECT_NE(item, nullptr) << path;
        return *item;
    }
    GameObject& Coin(Vector3 at) { return Spawn(CatalogueTemplates::PathOf("templateCoin"), at); }
    // A solid block of ground, one cell, standing in for a used box.
    GameObject& Solid(float x, float y) {
        GameObject& solid = engine().CreateObject("solid");
        solid.SetLayer(GameLayers::kGround);
        solid.transform().SetPosition({x, y, 0.0f});
        auto& box = solid.AddComponent<engine::BoxCollider2D>();
        box.SetStatic(true);
        // The box is centred on the object, so a block at y = 1 has its top at 1.28 and reaches
        // 0.28 to either side; the mushroom tests measure from these edges.
        box.SetSize({0.56f, 0.56f});
        return solid;
    }
};

TEST_F(ItemsTest, TheSpawnerReleasesEachKindFromItsTemplateAndNothingForNone) {
    Play();
    ItemSpawnController& spawner = *gameplay->itemSpawnController;
    struct Case {
        Item type;
        std::string_view path;
    };
    const Case cases[] = {{Item::COIN, ItemTemplates::kCoinSpawn},
                          {Item::MUSHROOM, ItemTemplates::kMushroom},
                          {Item::BULLET, ItemTemplates::kBullet},
                          {Item::LIVE, ItemTemplates::kLive},
                          {Item::SHIELD, ItemTemplates::kShield}};
    for (const Case& c : cases) {
        SCOPED_TRACE(ItemName(c.type));
        const Vector3 at{1.0f + static_cast<float>(c.type), 3.0f, 0.1f};
        spawner.SpawnItem(c.type, at);
        GameObject* item = spawner.item.Get();
        ASSERT_NE(item, nullptr);
        EXPECT_TRUE(engine().pool().IsPooled(*item));
        EXPECT_EQ(spawner.TemplateOf(c.type), c.path);
        EXPECT_EQ(item->transform().position(), at);
        EXPECT_TRUE(item->transform().rotation().IsIdentity());
    }
    // The spawner keeps the last item it released. NONE must leave that untouched in silence,
    // while a number outside the known kinds leaves it too but is logged.
    const GameObject* last = spawner.item.Get();
    engine::ScopedLogCapture log;
    spawner.SpawnItem(Item::NONE, {0.0f, 3.0f, 0.0f});
    EXPECT_EQ(spawner.item.Get(), last) << "NONE spawns nothing";
    EXPECT_EQ(log.Text(), "");
    spawner.SpawnItem(static_cast<Item>(9), {0.0f, 3.0f, 0.0f});
    EXPECT_EQ(spawner.item.Get(), last);
    EXPECT_TRUE(log.Contains("no template for item 9")) << log.Text();
}

TEST_F(ItemsTest, APoppingCoinCountsTheMomentItAppearsThenRisesFallsBackAndIsPooled) {
    Play();
    // The counter is static and outlives a test, so it is cleared for the 1 expected below to mean
    // this coin alone.
    Context::coinCollect = 0;
    const Vector3 at{2.0f, 2.0f, 0.1f};
    gameplay->itemSpawnController->SpawnItem(Item::COIN, at);
    EXPECT_EQ(GameData::coin, 1) << "before any frame";
    EXPECT_EQ(Context::coinCollect, 1);
    EXPECT_EQ(Played("coin"), 1);
    GameObject& coin = *gameplay->itemSpawnController->item.Get();
    const CoinSpawnTuning& tuning = ItemTemplates::kCoinSpawnItem;
    float highest = at.y;
    int frames = 0;
    while (coin.activeSelf() && frames < 100) {
        engine().RunFrame();
        highest = std::max(highest, coin.transform().position().y);
        if (coin.GetComponent<ItemCoinSpawn>()->direction == 1) {
            EXPECT_LT(coin.transform().position().z, at.z) << "towards the camera while rising";
        }
        ++frames;
    }
    EXPECT_FALSE(coin.activeSelf());
    // Height is speed times rising time. The rise stops on a whole frame, so it may be off by what
    // the coin covers in one.
    EXPECT_NEAR(highest - at.y, tuning.vectorSpeed.y * tuning.timeMoveDefault, tuning.vectorSpeed.y * kFrame);
    EXPECT_NEAR(coin.transform().position().y, at.y, 1e-4f) << "back down the same path";
    // Each half ends on the frame after its time runs out, and a frame turns or pools it.
    EXPECT_NEAR(static_cast<float>(frames) * kFrame, 2.0f * tuning.timeMoveDefault, 4 * kFrame);
    EXPECT_EQ(GameData::coin, 1) << "counted once";
    EXPECT_EQ(engine().pool().IdleCount(std::string(ItemTemplates::kCoinSpawn)), 1);
}

TEST_F(ItemsTest, APlacedCoinTurnsWithTheModelAndTheHerosTouchTakesItWithASparkle) {
    Play();
    GameObject& coin = Coin({2.0f, 0.3f, 0.0f});
    const auto& picture = *coin.GetComponent<engine::SpriteRenderer>();
    const CoinModelTuning& model = ItemTemplates::kCoinModel;
    GameObject& other = Coin({3.0f, 0.3f, 0.0f});
    const auto& otherPicture = *other.GetComponent<engine::SpriteRenderer>();
    bool sawTurn2 = false;
    bool sawMirror = false;
    for (int i = 0; i < 30; ++i) {
        // The model turns after the coins have looked at it: they show its picture of the
        // frame before, all of them the same.
        const std::string shown = gameplay->coinModel->sprite();
        engine().RunFrame();
        EXPECT_EQ(picture.sprite(), shown) << "frame " << i;
        EXPECT_EQ(otherPicture.sprite(), picture.sprite());
        EXPECT_EQ(otherPicture.flipX, picture.flipX);
        sawTurn2 = sawTurn2 || picture.sprite() == model.turn2;
        sawMirror = sawMirror || (picture.flipX && picture.sprite() == model.turn1);
    }
    EXPECT_TRUE(sawTurn2);
    EXPECT_TRUE(sawMirror) << "the turn's last frame is mirrored";

    // Switching off the second coin leaves just one that can be counted. The hero is then put on
    // the first at z = -5 while the coin is at 0: the touch has to work across that gap in depth.
    other.SetActive(false);
    hero->transform().SetPosition({2.0f, 0.3f, -5.0f});
    engine().RunFrame();
    EXPECT_EQ(GameData::coin, 1);
    EXPECT_EQ(Played("coin"), 1);
    EXPECT_FALSE(coin.activeSelf());
    EXPECT_EQ(engine().pool().IdleCount(std::string(ItemTemplates::kEatCoin)), 0) << "the sparkle is out";
    RunSeconds(ItemTemplates::kSparkle.timeOut + 0.05f);
    EXPECT_EQ(engine().pool().IdleCount(std::string(ItemTemplates::kEatCoin)), 1);
}

TEST_F(ItemsTest, ACoinShowsTheModelsPictureAgainAfterItsOwnOrTheModelIsChanged) {
    Play();
    GameObject& coin = Coin({2.0f, 0.3f, 0.0f});
    auto& picture = *coin.GetComponent<engine::SpriteRenderer>();
    // The model may turn after the coin has looked at it: the coin shows the frame before.
    std::string shown = gameplay->coinModel->sprite();
    engine().RunFrame();
    ASSERT_EQ(picture.sprite(), shown);

    // Overwrites the coin's picture while the model may not have turned, so a coin that copied
    // only on a change of the model would keep the wrong one.
    picture.SetSprite("someone/else");
    shown = gameplay->coinModel->sprite();
    engine().RunFrame();
    EXPECT_EQ(picture.sprite(), shown) << "its own picture changed";

    engine::GameObject& other = engine().CreateObject("OtherModel");
    auto& otherModel = other.AddComponent<engine::SpriteRenderer>("another/coin");
    // This model is a bare renderer with nothing to turn it; its picture stays put during a frame,
    // so the name can be compared directly without reading it beforehand.
    gameplay->coinModel = &otherModel;
    engine().RunFrame();
    EXPECT_EQ(picture.sprite(), "another/coin") << "a new model";

    otherModel.SetSprite("another/turn");
    engine().RunFrame();
    EXPECT_EQ(picture.sprite(), "another/turn");
}

TEST_F(ItemsTest, ACoinRestingOnAKnockedBlockIsTakenForTheHeroWhoNeverTouchedIt) {
    Play();
    BlockController& brick = Block("templateBrickBlock");
    // One cell up, so the coin's centre is 0.56 above the brick's and the coin sits over the strip
    // a bump puts out. The single frame below shows that resting there does not take it.
    const Vector3 above = brick.transform().position() + Vector3{0.0f, 0.56f, 0.0f};
    GameObject& coin = Coin(above);
    engine().RunFrame();
    EXPECT_TRUE(coin.activeSelf());
    JumpAndLand();
    EXPECT_TRUE(brick.gameObject().activeSelf()) << "a small hero only bumps the brick";
    EXPECT_EQ(GameData::coin, 1);
    EXPECT_EQ(Played("coin"), 1);
    EXPECT_FALSE(coin.activeSelf());
    EXPECT_EQ(engine().pool().IdleCount(CatalogueTemplates::PathOf("templateCoin")), 0)
        << "taken by a block the coin is only switched off";
    // The bump object leaves on its own.
    EXPECT_EQ(engine().pool().IdleCount(std::string(BlockTemplates::kEffectOnTop)), 1);
}

TEST_F(ItemsTest, TwoOfTheHerosCollidersTouchingInOneStepGiveOneEffect) {
    Play();
    // A second collider of the hero on its body layer, as an extra hit box would be.
    GameObject& extra = engine().CreateObject("ExtraBox", &hero->transform());
    extra.SetLayer(GameLayers::kPlayer);
    auto& box = extra.AddComponent<engine::BoxCollider2D>();
    box.SetTrigger(true);
    box.SetSize({0.5f, 0.5f});
    const Vector3 at = hero->transform().position();
    GameObject& bullet = Spawn(ItemTemplates::kBullet, at + Vector3{0.0f, 0.0f, 0.1f});
    bullet.GetComponent<ItemBullet>()->timeMove = 0.0f;
    GameObject& coin = Coin(at + Vector3{0.1f, 0.0f, 0.0f});
    engine().RunFrame();
    // Both colliders meet both items in the same step. One sound, one growth step to BIG and one
    // coin show that the second contact had no effect of its own.
    EXPECT_EQ(Played("item"), 1);
    EXPECT_EQ(hero->currentState, PlayerState::BIG);
    EXPECT_EQ(GameData::coin, 1);
    EXPECT_FALSE(bullet.activeSelf());
    EXPECT_FALSE(coin.activeSelf());
}

TEST_F(ItemsTest, AMushroomRisesOutOfItsBlockThenWalksRightAndTurnsOnlyWhenItsChecksAreBack) {
    Play(-4.0f);
    const float blockY = 1.0f;
    Solid(0.0f, blockY);
    // A wall just right of where the mushroom comes out: a one-cell gap above the block.
    Solid(0.56f, blockY + 0.56f);
    // Starts at the block's centre. Its body is off during the rise, so the solid block does not
    // hold it back, and it comes out beside the wall, whose left edge is at 0.56 - 0.28 = 0.28.
    GameObject& mushroom = Spawn(ItemTemplates::kMushroom, {0.0f, blockY, 0.1f});
    auto& item = *mushroom.GetComponent<ItemMushroom>();
    BaseObjectController& itemBody = *item.baseObjectController;
    const WalkingItemTuning& tuning = ItemTemplates::kMushroomItem;
    EXPECT_FALSE(itemBody.enabled());
    EXPECT_TRUE(item.isMove);
    RunSeconds(tuning.timeMoveDefaut);
    EXPECT_NEAR(mushroom.transform().position().y - blockY, tuning.speedMove.y * tuning.timeMoveDefaut,
                tuning.speedMove.y * kFrame);
    EXPECT_NEAR(mushroom.transform().position().x, 0.0f, 1e-5f) << "straight up";
    while (item.isMove) engine().RunFrame();
    EXPECT_TRUE(itemBody.enabled());
    EXPECT_EQ(itemBody.direction, 1);
    EXPECT_FALSE(itemBody.isCheckColidingHorizontal);
    // Pressed against the wall, it keeps walking right until its checks come back.
    for (int i = 0; i < 4; ++i) {
        engine().RunFrame();
        EXPECT_EQ(itemBody.direction, 1) << "frame " << i;
    }
    RunSeconds(0.1f);
    EXPECT_TRUE(itemBody.isCheckColidingHorizontal);
    EXPECT_TRUE(itemBody.isCheckColidingBottom);
    EXPECT_EQ(itemBody.direction, -1) << "turned at the wall";
    RunSeconds(0.3f);
    // The item's feet are its centre less half the body's height, and they should be at the
    // block's top, 1.0 + 0.28 = 1.28.
    EXPECT_NEAR(mushroom.transform().position().y - itemBody.boxSize.y * 0.5f, blockY + 0.28f, 0.02f)
        << "standing on the block";
}

TEST_F(ItemsTest, AWalkingItemBackFromThePoolComesOutWithoutItsOldFall) {
    Play(-4.0f);
    GameObject& mushroom = Spawn(ItemTemplates::kMushroom, {6.0f, -8.0f, 0.1f});
    for (int i = 0; i < 200 && mushroom.activeSelf(); ++i) engine().RunFrame();
    ASSERT_FALSE(mushroom.activeSelf()) << "fell out below -10";
    const float blockY = 1.0f;
    Solid(2.0f, blockY);
    GameObject& again = Spawn(ItemTemplates::kMushroom, {2.0f, blockY, 0.1f});
    // The test says something only if the pool returns the very object that fell, with whatever
    // speed its body had gathered.
    ASSERT_EQ(&again, &mushroom);
    // Long enough for the rise and for the body to take over, when a fall speed left from before
    // would pull the item below the block's top at 1.28.
    RunSeconds(ItemTemplates::kMushroomItem.timeMoveDefaut + 0.3f);
    EXPECT_GT(again.transform().position().y, blockY + 0.28f) << "still on top of its block";
}

TEST_F(ItemsTest, TheFirePowerUpRisesOneCellSettlesAndStays) {
    Play(-4.0f);
    const Vector3 at{0.0f, 1.0f, 0.1f};
    GameObject& item = Spawn(ItemTemplates::kBullet, at);
    auto& bullet = *item.GetComponent<ItemBullet>();
    float highest = at.y;
    // A hundred frames cover both moves. The item first goes beyond one cell and then sinks back
    // to it, so the highest point has to be recorded on the way; the end position alone would not
    // show it.
    for (int i = 0; i < 100; ++i) {
        engine().RunFrame();
        highest = std::max(highest, item.transform().position().y);
    }
    EXPECT_EQ(bullet.direction, -1);
    EXPECT_GT(highest - at.y, 0.56f);
    // One cell, give or take the frame each move ends in.
    EXPECT_NEAR(item.transform().position().y - at.y, 0.56f, 2 * ItemTemplates::kBulletItem.speedMove.y * kFrame);
    const Vector3 settled = item.transform().position();
    RunSeconds(1.0f);
    EXPECT_EQ(item.transform().position(), settled);
}

TEST_F(ItemsTest, ItemsBelowTheFallOutLineOrLeftBehindByTheViewGoWithoutEffect) {
    struct Case {
        std::string path;
        Vector3 at;
        bool gone;
    };
    // The view's left border at x = 10.
    const std::string coin = CatalogueTemplates::PathOf("templateCoin");
    // With the border at 10, the shield at 4.9 goes and the live item at 5.1 stays, which puts
    // their limit about 5 units left of the border. The coin rows lie one unit to either side of
    // that. The fire power-up is expected to stay both behind the view and below the fall-out
    // line.
    const Case cases[] = {
        {std::string(ItemTemplates::kMushroom), {20.0f, -10.5f, 0.0f}, true},
        {std::string(ItemTemplates::kShield), {4.9f, 3.0f, 0.0f}, true},
        {std::string(ItemTemplates::kLive), {5.1f, 3.0f, 0.0f}, false},
        {coin, {4.0f, 3.0f, 0.0f}, true},
        {coin, {20.0f, -10.2f, 0.0f}, true},
        {coin, {6.0f, 3.0f, 0.0f}, false},
        {std::string(ItemTemplates::kBullet), {4.0f, 3.0f, 0.0f}, false},
        {std::string(ItemTemplates::kBullet), {20.0f, -11.0f, 0.0f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path + " at " + std::to_string(c.at.x) + ", " + std::to_string(c.at.y));
        // A new level for every row, so idle counts, coins and the hero's state start afresh and
        // the expected 0 or 1 belongs to this row.
        Restart();
        Play(30.0f);
        GameObject& builder = engine().CreateObject("MapLoader");
        builder.SetActive(false);  // only its left border is looked at
        MapLoader& loader = builder.AddComponent<MapLoader>();
        loader.leftBorder = &engine().CreateObject("LeftBorder").transform();
        loader.leftBorder->SetPosition({10.0f, 0.0f, 0.0f});
        gameplay->mapLoader = &loader;
        GameObject& item = Spawn(c.path, c.at);
        // An item without BaseItemMove gives null here and is left alone. For the others the
        // rising time is used up beforehand, so they are judged at the place given in the table.
        if (auto* moving = item.GetComponent<BaseItemMove>()) moving->timeMove = 0.0f;
        engine().RunFrame();
        EXPECT_EQ(!item.activeSelf(), c.gone);
        // Gone means returned to the pool, not just switched off, and the two checks after it show
        // that leaving counts neither as a coin nor as a power-up.
        EXPECT_EQ(engine().pool().IdleCount(c.path), c.gone ? 1 : 0);
        EXPECT_EQ(GameData::coin, 0);
        EXPECT_EQ(hero->currentState, PlayerState::NORMAL);
    }
}

}  // namespace
}  // namespace game
