// The hazard and boss templates: their colliders on the layers the rules look for, the rows
// of the collision table that keep each from being set off by the wrong thing, every picture
// in the built atlas and swapped by its clips as the game plays, and a level built from a
// sketch in which every hazard and boss is placed, wakes when play starts and does its work.
#include "game/enemies/HazardTemplates.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "game/data/Context.h"
#include "game/enemies/BaseEnemyController.h"
#include "game/enemies/BossController.h"
#include "game/enemies/BulletCannon.h"
#include "game/enemies/CannonController.h"
#include "game/enemies/DragonController.h"
#include "game/enemies/EnemyHealth.h"
#include "game/enemies/FireballChain.h"
#include "game/enemies/GiveDamageToPlayer.h"
#include "game/enemies/HazardLayers.h"
#include "game/kinematics/ObjectMoveLoop.h"
#include "game/level/LevelSketchCompiler.h"
#include "game/level/LevelStage.h"
#include "game/level/MapAssetManager.h"
#include "game/level/MapLoader.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Transform.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/game/enemies/HazardStage.h"

namespace game {
namespace {

using engine::GameObject;

// Checks hazards and bosses from their fixed parts up to a running level. Tables first pin down
// the layer, trigger flag and contact damage of each collider, then the full row of the collision
// table for each hazard layer. The picture tests look the sprite names up in the atlas and then
// watch the renderers while timers, damage and calls drive the spawned objects. The last test
// compiles a sketch, loads it through the level builder and follows the placed objects for five
// seconds of play. The stage's fixed frame of 0.02 s lets the tests count time in frames.
class HazardTemplatesTest : public testing_support::HazardStage {
protected:
    // Hands back the live renderer, so a test can keep the reference and read the sprite again
    // after each frame. The child must exist and carry a SpriteRenderer, because both are
    // dereferenced on return.
    static const engine::SpriteRenderer& PictureAt(const GameObject& root, const char* child) {
        // An empty name stands for the root itself; other names are looked up below it.
        const engine::Transform* node = child[0] == '\0' ? &root.transform() : root.transform().Find(child);
        EXPECT_NE(node, nullptr) << child;
        return *node->gameObject().GetComponent<engine::SpriteRenderer>();
    }
};

TEST_F(HazardTemplatesTest, CollidersSitOnTheLayersTheRulesLookFor) {
    // One row describes one collider, so a template with several colliders has several rows.
    struct Case {
        std::string path;
        const char* child;  // "" for the root
        int layer;
        bool trigger;
        bool hurts;  // carries contact damage
    };
    // Some templates split their roles between objects. The cannon's root is a trigger that senses
    // range while its Solid child blocks, and the dragon's root does no contact damage while its
    // Contact child does. The boss carries its monster trigger and its contact damage on the same
    // object.
    const Case cases[] = {
        {CatalogueTemplates::PathOf("templateCannon"), "", HazardLayers::kCannonRange, true, false},
        {CatalogueTemplates::PathOf("templateCannon"), "Solid", GameLayers::kGround, false, false},
        {std::string(HazardTemplates::kCannonBall), "", HazardLayers::kHazard, true, true},
        {CatalogueTemplates::PathOf("templateFireball"), "", HazardLayers::kHazard, true, true},
        {CatalogueTemplates::PathOf("templateFireChain"), "", GameLayers::kGround, false, false},
        {CatalogueTemplates::PathOf("templateFireChain"), "Chain", HazardLayers::kHazard, true, false},
        {CatalogueTemplates::PathOf("templateTileForEnemy"), "", HazardLayers::kEnemyTile, false, false},
        {std::string(HazardTemplates::kSpikeBall), "", HazardLayers::kSpikeBall, true, true},
        {CatalogueTemplates::PathOf("dragon"), "", GameLayers::kMonster, true, false},
        {CatalogueTemplates::PathOf("dragon"), "Contact", HazardLayers::kHazard, true, true},
        {CatalogueTemplates::PathOf("boss"), "", GameLayers::kMonster, true, true},
        {std::string(BossTemplates::kBossBolt), "", HazardLayers::kHazard, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path + " " + c.child);
        GameObject& root = Spawn(c.path, {0, 50, 0});
        const engine::Transform* node = c.child[0] == '\0' ? &root.transform() : root.transform().Find(c.child);
        ASSERT_NE(node, nullptr);
        const GameObject& object = node->gameObject();
        EXPECT_EQ(object.layer(), c.layer);
        const auto* box = object.GetComponent<engine::BoxCollider2D>();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->isTrigger(), c.trigger);
        // Looks at this object alone, not its children, which is what lets the dragon's root
        // expect false and its Contact child expect true.
        EXPECT_EQ(object.GetComponent<GiveDamageToPlayer>() != nullptr, c.hurts);
        // Several templates appear in two rows and each row spawns at the same point, so the
        // instance is switched off before the next.
        root.SetActive(false);
    }
    // Every fireball of the chain hurts.
    GameObject& chain = Spawn(CatalogueTemplates::PathOf("templateFireChain"), {0, 50, 0});
    // The Chain row above expects a trigger without contact damage; the damage sits on the
    // separate links, which are checked here.
    for (const engine::Transform* link : chain.GetComponentInChildren<FireballChain>()->child) {
        EXPECT_NE(link->gameObject().GetComponent<GiveDamageToPlayer>(), nullptr);
        EXPECT_EQ(link->gameObject().layer(), HazardLayers::kHazard);
    }
}

TEST_F(HazardTemplatesTest, EachHazardLayerMeetsOnlyWhatItLooksFor) {
    struct Case {
        int layer;
        // The complete list: a layer not named here must not collide, and that includes the row's
        // own layer.
        std::vector<int> meets;
    };
    // The empty list says that kEnemyTile collides with no layer at all, although the last test
    // has a mushroom turn back at such a tile.
    const Case cases[] = {
        {HazardLayers::kHazard, {GameLayers::kPlayer, GameLayers::kActiveMonster}},
        {HazardLayers::kSpikeBall, {GameLayers::kGround, GameLayers::kPlayer}},
        {HazardLayers::kCannonRange, {GameLayers::kPlayer}},
        {HazardLayers::kEnemyTile, {}},
    };
    const engine::Physics2D& physics = engine.physics();
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::Layers::LayerToName(c.layer));
        // Walks through every layer index, not just the ones listed, so a pair switched on by
        // mistake fails as surely as a missing one.
        for (int other = 0; other < engine::Layers::kCount; ++other) {
            const bool expected = std::find(c.meets.begin(), c.meets.end(), other) != c.meets.end();
            EXPECT_EQ(physics.LayersCollide(c.layer, other), expected) << engine::Layers::LayerToName(other);
        }
    }
}

TEST_F(HazardTemplatesTest, EveryPictureIsInTheAtlas) {
    std::string error;
    const auto atlas = engine::SpriteAtlas::Load(
        (std::filesystem::path(QUILLORUN_ASSET_DIR) / "atlas" / "atlas.json").string(), error);
    ASSERT_TRUE(atlas.has_value()) << error;
    // Sprites held in single fields are listed by hand; those that belong to an animation are
    // appended from their frame lists below.
    std::vector<std::string> sprites = {
        HazardTemplates::kCannon.sprite,           HazardTemplates::kCannon.flashSprite,
        HazardTemplates::kCannonBallTuning.sprite, HazardTemplates::kFireChain.baseSprite,
        HazardTemplates::kFireChain.linkSprite,    HazardTemplates::kSpikeBallTuning.sprite,
        BossTemplates::kDragon.attackSprite,       BossTemplates::kDragon.hurtSprite,
        BossTemplates::kDragon.spikeSprite,        BossTemplates::kBoss.standSprite,
        BossTemplates::kBoss.attackSprite,         BossTemplates::kBoss.hurtSprite,
    };
    for (const FramesTuning* look :
         {&HazardTemplates::kFireball.look, &HazardTemplates::kBurstTuning.look, &HazardTemplates::kPuffTuning.look,
          &BossTemplates::kDragon.idle, &BossTemplates::kBoss.walk, &BossTemplates::kBossBoltTuning.look}) {
        // An empty frame list would add no names and so slip through the lookup unnoticed.
        EXPECT_FALSE(look->frames.empty());
        sprites.insert(sprites.end(), look->frames.begin(), look->frames.end());
    }
    for (const std::string& sprite : sprites) EXPECT_NE(atlas->Find(sprite), nullptr) << sprite;
}

TEST_F(HazardTemplatesTest, ThePicturesFollowWhatTheGameDoes) {
    Floor();
    Hero({-3.0f, kFloorTop, 0});
    // The zone spans x from -10 to 10 and y from -3 to 7, so the fireball, the dragon and the boss
    // spawned below all start inside it and can wake.
    Zone({0, 2, 0}, {20, 10});
    // A woken fireball flickers.
    GameObject& fireball = Spawn(CatalogueTemplates::PathOf("templateFireball"), {0, 0.3f, 0});
    const auto& flame = PictureAt(fireball, "Body");
    std::vector<std::string> seen;
    for (int frame = 0; frame < 20; ++frame) {
        engine.RunFrame();
        // Records a sprite at its first appearance only, so a looping animation leaves each frame
        // once, in the order shown.
        if (std::find(seen.begin(), seen.end(), flame.sprite()) == seen.end()) seen.push_back(flame.sprite());
    }
    // Compares order as well as content. The 20 frames cover 0.4 s, which must be long enough for
    // each picture to have come up at least once.
    EXPECT_EQ(seen, HazardTemplates::kFireball.look.frames);
    // The dragon reaches down as it holds and drops, and is drawn hurt when it dies.
    GameObject& dragonObject = Spawn(CatalogueTemplates::PathOf("dragon"), {0, 3, 0});
    auto& dragon = *dragonObject.GetComponent<DragonController>();
    const auto& dragonPicture = PictureAt(dragonObject, "");
    engine.RunFrames(2);
    // Taken before the timer is touched, so the attack sprite seen below is known to come from the
    // change to timeDelay.
    EXPECT_NE(dragonPicture.sprite(), BossTemplates::kDragon.attackSprite);
    dragon.timeDelay = 0.5f;  // the ball is held from now
    engine.RunFrames(2);
    EXPECT_EQ(dragonPicture.sprite(), BossTemplates::kDragon.attackSprite);
    // Damage equal to the dragon's whole health kills it in one call, without waiting for hits in
    // play.
    dragon.healthController->TakeDamage(BossTemplates::kDragon.numberHealth, nullptr);
    engine.RunFrames(2);
    EXPECT_EQ(dragonPicture.sprite(), BossTemplates::kDragon.hurtSprite);
    // The boss walks in steps, opens its mouth to fire, and is drawn hurt when hit.
    GameObject& bossObject =
        Spawn(CatalogueTemplates::PathOf("boss"), {3, BossTemplates::kBoss.boxSize.y * 0.5f + 0.01f, 0});
    auto& boss = *bossObject.GetComponent<BossController>();
    const auto& bossPicture = PictureAt(bossObject, "Picture");
    // The boss was placed 0.01 above its resting height on the floor; these frames let physics run
    // and the zone touch it.
    engine.RunFrames(2);
    // Fatal, because the timers set below are meant for a boss that is already awake.
    ASSERT_TRUE(boss.isActive);
    // The walk is watched for 30 frames, or 0.6 s, so a timer of 100 keeps a shot from putting the
    // attack sprite into the list.
    boss.timeOutFire = 100.0f;
    boss.timeOutMove = 0.0f;  // walk
    // Emptied because it still holds the fireball's frames, which would break the comparison with
    // the walk.
    seen.clear();
    for (int frame = 0; frame < 30; ++frame) {
        engine.RunFrame();
        if (std::find(seen.begin(), seen.end(), bossPicture.sprite()) == seen.end())
            seen.push_back(bossPicture.sprite());
    }
    EXPECT_EQ(seen, BossTemplates::kBoss.walk.frames);
    // Called directly, since the timer set above is far from running out.
    boss.Fire();
    engine.RunFrame();
    EXPECT_EQ(bossPicture.sprite(), BossTemplates::kBoss.attackSprite);
    // The hit comes one frame after the shot, so this also shows that the hurt picture takes over
    // from the attack picture.
    boss.healthController->TakeDamage(1, nullptr);
    engine.RunFrame();
    EXPECT_EQ(bossPicture.sprite(), BossTemplates::kBoss.hurtSprite);
}

TEST_F(HazardTemplatesTest, HazardsAndBossesPlacedByTheLevelBuilderWakeWhenPlayStartsAndDoTheirWork) {
    // A pit with a fireball, a cannon on the ground, a fire chain in the air, an enemy tile
    // that the mushroom on its right walks back from, the dragon in the air and the boss.
    const char* sketch = R"([level]
name = level1_1
[map]
..............................
..............................
..............................
..............................
..............................
..............................
#######..#####################
#######..#####################
[items]
..............................
...............c..............
..............................
..............................
..............................
.S....N.........T.............
..............................
.......r......................
[monsters]
..............................
........................d.....
..............................
..............................
..............................
....................m.......W.
..............................
..............................
)";
    const SketchCompileResult compiled = LevelSketchCompiler::Compile(sketch, "hazards.txt");
    ASSERT_TRUE(compiled.Ok());
    MapAssetManager catalogue = MapAssetManager::WithDefaultThemes();
    ASSERT_TRUE(catalogue.AddTextMap("level1_1.json", compiled.json));
    Context::isOutPipe = false;
    LevelStage stage(engine, catalogue);
    MapLoader& loader = stage.mapLoader();
    // The controller is built by hand instead of with Hero(), which would create a second hero
    // beside the one the level stage owns. The holder stays inactive until the fields are set, so
    // the component does not become active half filled.
    engine::GameObject& holder = engine.CreateObject("GamePlayController");
    holder.SetActive(false);
    gameplay = &holder.AddComponent<GamePlayController>();
    gameplay->characterController = stage.hero().GetComponent<CharacterController>();
    gameplay->mapLoader = &loader;
    gameplay->showPanelWorldStart = [] {};
    holder.SetActive(true);
    ASSERT_TRUE(loader.LoadMap("level1_1"));
    // Finds the first spawned placement of a template by its catalogue name. A missing one is
    // recorded as a failure, and the holder is returned because the reference must refer to some
    // object.
    const auto placed = [&](const std::string& field) -> GameObject& {
        for (const MapPlacement& placement : loader.placements()) {
            if (placement.templateName == field && placement.spawned) return *placement.instance.Get();
        }
        ADD_FAILURE() << field << " was not placed";
        return holder;
    };
    // The references are taken before play starts and used again after the loop, when some objects
    // have moved far from their cells.
    auto& cannon = *placed("templateCannon").GetComponent<CannonController>();
    auto& fireball = *placed("templateFireball").GetComponent<ObjectMoveLoop>();
    auto& chain = *placed("templateFireChain").GetComponentInChildren<FireballChain>();
    GameObject& tile = placed("templateTileForEnemy");
    GameObject& mushroom = placed("mushroom");
    auto& dragon = *placed("dragon").GetComponent<DragonController>();
    auto& boss = *placed("boss").GetComponent<BossController>();

    loader.StartGame();
    // Shielded, so that the cannon's balls do not end the hero's run while the level plays.
    gameplay->characterController->ActiveItemShield();
    // Read before the first frame of play, so the height of the leap is measured from the resting
    // place.
    const float fireballStart = fireball.transform().position().y;
    float fireballTop = fireballStart;
    // Kept as a running minimum because the mushroom walks away again after turning; its final
    // position would not show how close it came to the tile.
    float mushroomLeftmost = mushroom.transform().position().x;
    bool cannonFired = false;
    // 250 frames of 0.02 s make 5 s of play.
    for (int frame = 0; frame < 250; ++frame) {
        engine.RunFrame();
        fireballTop = std::max(fireballTop, fireball.transform().position().y);
        mushroomLeftmost = std::min(mushroomLeftmost, mushroom.transform().position().x);
        // Latched, because a ball may be gone again by the end of the loop. Active looks for root
        // objects that are switched on and named after the template's path.
        cannonFired = cannonFired || !Active(std::string(HazardTemplates::kCannonBall)).empty();
    }
    EXPECT_TRUE(cannon.isActive) << "the hero is in range";
    EXPECT_TRUE(cannonFired);
    EXPECT_TRUE(fireball.isMove);
    // Compares the highest point sampled in any frame with the start. A rise between 3.0 and 3.4
    // passes, which leaves room for the peak falling between two frames.
    EXPECT_NEAR(fireballTop - fireballStart, 3.2f, 0.2f) << "it leapt out of the pit";
    EXPECT_TRUE(chain.isMove);
    EXPECT_TRUE(dragon.isActive);
    EXPECT_TRUE(boss.isActive);
    // Uses the left edge of the box, not its centre: half the width is taken from the leftmost
    // position, and the result must stay to the right of the tile's centre. The mushroom starts
    // four columns to the right of the tile.
    EXPECT_GT(mushroomLeftmost - EnemyTemplates::kMushroom.boxSize.x * 0.5f, tile.transform().position().x)
        << "the mushroom turned back at the enemy tile";
    EXPECT_TRUE(mushroom.GetComponent<BaseEnemyController>()->isActive);
}

}  // namespace
}  // namespace game
