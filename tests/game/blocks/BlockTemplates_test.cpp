// The block and item templates: every catalogue path is there with the block it describes,
// the spring's trigger sits where a body standing on its base touches it, every picture
// they name is in the built atlas, and registering twice changes nothing.
#include "game/blocks/BlockTemplates.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "game/blocks/BlockController.h"
#include "game/blocks/ItemTemplates.h"
#include "game/level/CatalogueTemplates.h"
#include "game/level/GameLayers.h"
#include "game/level/LevelIds.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Log.h"
#include "platform/render/SpriteAtlas.h"

namespace game {
namespace {

// Checks the data behind blocks and pick-ups before any behaviour runs. SetUp registers the
// templates into a fresh engine for each test, and the tests then spawn them from its pool or look
// them up by path and compare them with the tuning tables. No test here runs a frame, so what is
// seen is the state a template gives an object at spawn. The layers are defined once for the
// suite, ahead of the first registration.
struct BlockTemplatesTest : testing::Test {
    static void SetUpTestSuite() { GameLayers::Define(); }
    void SetUp() override {
        BlockTemplates::Register(engine);
        ItemTemplates::Register(engine);
    }
    engine::Engine engine;
};

TEST_F(BlockTemplatesTest, EveryBlockOfTheCatalogueIsRegisteredAsItsTuningSays) {
    struct Case {
        const char* field;
        Item type;
        int hits;
        bool brick;
        bool hidden;
    };
    // Each field string is a lookup key for PathOf, so its spelling counts, down to the small b in
    // templatebrickBlockLive. The first row is the only one that can be broken; the coin brick
    // takes five hits, the rest one.
    const Case cases[] = {
        {"templateBrickBlock", Item::NONE, 1, true, false},
        {"templateBrickBlockCoin", Item::COIN, 5, false, false},
        {"templatebrickBlockLive", Item::LIVE, 1, false, false},
        {"templateBrickBlockShield", Item::SHIELD, 1, false, false},
        {"templateBrickBlockBullet", Item::BULLET, 1, false, false},
        {"templateBoxMushroom", Item::MUSHROOM, 1, false, false},
        {"templateBoxBullet", Item::BULLET, 1, false, false},
        {"templateBoxCoin", Item::COIN, 1, false, false},
        {"templateBoxShield", Item::SHIELD, 1, false, false},
        {"templateBoxLive", Item::LIVE, 1, false, false},
        {"templateHiddenLive", Item::LIVE, 1, false, true},
        {"templateHiddenCoin", Item::COIN, 1, false, true},
        {"templateHiddenMushroom", Item::MUSHROOM, 1, false, true},
        {"templateHiddenBullet", Item::BULLET, 1, false, true},
        {"templateHiddenShield", Item::SHIELD, 1, false, true},
    };
    // The loop below walks this table, not the catalogue, so a block added to the catalogue
    // without a row here would go unchecked; comparing the counts first catches that.
    ASSERT_EQ(BlockTemplates::Blocks().size(), std::size(cases));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        engine::GameObject* object = engine.pool().Spawn(CatalogueTemplates::PathOf(c.field), {0, 0, 0});
        ASSERT_NE(object, nullptr);
        const auto* block = object->GetComponent<BlockController>();
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(block->type, c.type);
        EXPECT_EQ(block->numberHit, c.hits);
        EXPECT_EQ(block->canBeBreak, c.brick);
        EXPECT_EQ(object->layer(), c.hidden ? BlockTemplates::kHiddenBlockLayer : GameLayers::kGround);
        EXPECT_EQ(block->layerAfterHit, "Ground");
        EXPECT_EQ(block->effectOnTop, BlockTemplates::kEffectOnTop);
        EXPECT_EQ(block->effectDestroyLight.empty(), !c.brick) << "only a breakable brick has fragments";
        // Compares addresses: the controller must point at the collider of this spawned object,
        // not at one belonging to the template. The trigger and size checks below read through
        // that pointer, hence the fatal assertion.
        ASSERT_EQ(block->boxCollider2D, object->GetComponent<engine::BoxCollider2D>());
        EXPECT_FALSE(block->boxCollider2D->isTrigger()) << "blocks are solid";
        EXPECT_EQ(block->boxCollider2D->size(), (engine::Vector2{0.56f, 0.56f}));
        EXPECT_EQ(block->spriteMapLight.empty(), c.hidden) << "a hidden block is unseen until hit";
    }
    EXPECT_EQ(engine::Layers::NameToLayer(BlockTemplates::kHiddenBlockLayerName), BlockTemplates::kHiddenBlockLayer);
}

TEST_F(BlockTemplatesTest, EveryBlockAndItemIdOfTheLevelFilesHasItsTemplate) {
    for (const int id : {5, 7, 24, 26, 36, 37, 38, 39, 40, 46, 50, 62}) {
        SCOPED_TRACE(id);
        const auto field = LevelIds::ItemTemplateField(id);
        ASSERT_TRUE(field.has_value());
        EXPECT_TRUE(engine.templates().Has(CatalogueTemplates::PathOf(*field))) << *field;
    }
    EXPECT_TRUE(engine.templates().Has(CatalogueTemplates::PathOf("templateGift")));
}

TEST_F(BlockTemplatesTest, TheSpringsTriggerIsTouchedByABodyStandingOnItsBaseAndTheBumpStripByWhatRestsOnABlock) {
    const SpringTuning& spring = BlockTemplates::kSpring;
    // Offsets are box centres relative to the object, so half the height is added for the top edge
    // and taken away for the bottom. With 0.56 cells the origin lies 0.28 above the floor, which
    // is why the base's bottom must come to -0.28.
    const float baseTop = spring.baseOffset.y + spring.baseSize.y * 0.5f;
    EXPECT_NEAR(spring.baseOffset.y - spring.baseSize.y * 0.5f, -0.28f, 1e-6f) << "the base stands on its cell's floor";
    // A resting body is taken to hover 0.01 above the base. The trigger must begin below that
    // height and end above it, otherwise a body could stand on the spring without setting it off.
    EXPECT_LT(spring.triggerOffset.y - spring.triggerSize.y * 0.5f, baseTop + 0.01f);
    EXPECT_GT(spring.triggerOffset.y + spring.triggerSize.y * 0.5f, baseTop + 0.01f);
    const EffectOnTopTuning& strip = BlockTemplates::kOnTop;
    EXPECT_NEAR(strip.offset.y - strip.size.y * 0.5f, 0.28f, 1e-6f) << "from the block's top up";
    // A coin centred on the neighbouring block has its near edge at 0.56 minus half its width. A
    // coin 0.30 wide, for example, would begin at 0.41, and the strip's half width would have to
    // stay under 0.39 to keep the 0.02 margin.
    EXPECT_LT(strip.size.x * 0.5f + 0.02f, 0.56f - ItemTemplates::kCoin.size.x * 0.5f)
        << "a coin on the next block is out of reach";

    engine::GameObject* object = engine.pool().Spawn(std::string(BlockTemplates::kEffectOnTop));
    ASSERT_NE(object, nullptr);
    EXPECT_TRUE(object->CompareTag("EffectBlock"));
    EXPECT_TRUE(object->GetComponent<engine::BoxCollider2D>()->isTrigger());
}

TEST_F(BlockTemplatesTest, EveryPictureTheTemplatesNameIsInTheBuiltAtlas) {
    std::string error;
    const auto atlas = engine::SpriteAtlas::Load(
        (std::filesystem::path(QUILLORUN_ASSET_DIR) / "atlas" / "atlas.json").string(), error);
    ASSERT_TRUE(atlas.has_value()) << error;
    // These names go in as they are, so an empty one would be looked up too; the block pictures
    // below are filtered, because a hidden block has no picture until it is hit.
    std::vector<std::string> sprites{BlockTemplates::kBreakLight.fragmentSprite,
                                     BlockTemplates::kBreakDark.fragmentSprite,
                                     BlockTemplates::kSpring.spriteRest,
                                     BlockTemplates::kSpring.spriteCompressed,
                                     BlockTemplates::kSpring.spriteExtended,
                                     ItemTemplates::kMushroomItem.sprite,
                                     ItemTemplates::kLiveItem.sprite,
                                     ItemTemplates::kShieldItem.sprite,
                                     ItemTemplates::kBulletItem.sprite,
                                     ItemTemplates::kCoin.sprite,
                                     ItemTemplates::kCoinModel.turn1,
                                     ItemTemplates::kCoinModel.turn2,
                                     ItemTemplates::kCoinSpawnItem.sprite,
                                     ItemTemplates::kSparkle.sprite1,
                                     ItemTemplates::kSparkle.sprite2,
                                     ItemTemplates::kKey.sprite,
                                     ItemTemplates::kKey.spriteActive,
                                     ItemTemplates::kGift.sprite};
    for (const auto& block : BlockTemplates::Blocks()) {
        for (const std::string& sprite :
             {block.tuning.spriteMapLight, block.tuning.spriteMapDark, block.tuning.spriteAfterHit}) {
            if (!sprite.empty()) sprites.push_back(sprite);
        }
    }
    for (const std::string& sprite : sprites) EXPECT_NE(atlas->Find(sprite), nullptr) << sprite;
}

TEST_F(BlockTemplatesTest, RegisteringAgainIsSilentAndKeepsWhatIsThere) {
    // Taken after SetUp has registered everything once, so the two calls below are a true second
    // registration. A new path would raise the count, and a complaint about a duplicate would show
    // in the log.
    const std::size_t before = engine.templates().Paths().size();
    engine::ScopedLogCapture log;
    BlockTemplates::Register(engine);
    ItemTemplates::Register(engine);
    EXPECT_EQ(log.Text(), "");
    EXPECT_EQ(engine.templates().Paths().size(), before);
}

}  // namespace
}  // namespace game
