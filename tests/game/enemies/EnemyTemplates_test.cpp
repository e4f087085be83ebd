// The enemy templates of the catalogue: what every enemy is made of (asleep, a trigger on
// "Monster", an animator, contact damage), that every sprite they name is in the built atlas
// and stands on the box's bottom edge, and that enemies placed by the level builder rest on
// their cells and wake when play starts.
#include "game/enemies/EnemyTemplates.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "EnemyStage.h"
#include "game/data/Context.h"
#include "game/enemies/BaseEnemyController.h"
#include "game/enemies/BaseEnemyMove.h"
#include "game/enemies/EnemyHealth.h"
#include "game/enemies/EnemyLook.h"
#include "game/enemies/EnemyMoveOnPath.h"
#include "game/enemies/EnemyPlant.h"
#include "game/enemies/EnemyTurtleMove.h"
#include "game/enemies/GiveDamageToPlayer.h"
#include "game/enemies/StomptableObject.h"
#include "game/enemies/TurtleShield.h"
#include "game/kinematics/ObjectMoveLoop.h"
#include "game/kinematics/ObjectMoveOnPath.h"
#include "game/level/LevelSketchCompiler.h"
#include "game/level/LevelStage.h"
#include "game/level/MapAssetManager.h"
#include "game/level/MapLoader.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/SpriteRenderer.h"

namespace game {
namespace {

using engine::GameObject;

// One row of expectations per catalogue enemy. The flags are compared with whether a component
// pointer is set, so a part that is present but not expected fails just as a missing one does.
struct TemplateCase {
    // The catalogue's name for the enemy; CatalogueTemplates::PathOf turns it into the path the
    // pool spawns from.
    const char* field;
    bool stompable;
    bool walks;  // has a walker
    // Whether it has a BaseObjectController. This is separate from walks because tortoiseFly has a
    // body but no walker.
    bool hasBody;
};

// A new catalogue enemy needs a row here, since both the parts test and the sprite test loop over
// this table. tortoisePoison is the walker that can't be stomped, and fish can be stomped though
// it has neither walker nor body.
const TemplateCase kCatalogue[] = {
    {"mushroom", true, true, true},        {"tortoiseMove", true, true, true}, {"tortoiseJump", true, true, true},
    {"tortoisePoison", false, true, true}, {"tortoiseFly", true, false, true}, {"plant", false, false, false},
    {"fish", true, false, false},
};

using EnemyTemplatesTest = testing_support::EnemyStage;

// Spawns each row of the table with no activation zone on the stage and without running a frame,
// so what is checked is the state the template itself gives: trigger box on, and stomp, walker and
// body switched off.
TEST_F(EnemyTemplatesTest, EveryCatalogueEnemyIsAsleepOnMonsterWithAnAnimatorAndContactDamage) {
    {
        // SetUp has already registered the templates once. The braces end the capture before the
        // spawns below, so only the second registration is held to an empty log.
        engine::ScopedLogCapture log;
        EnemyTemplates::Register(engine);  // a second scene set-up changes nothing
        EXPECT_EQ(log.Text(), "");
    }
    for (const TemplateCase& c : kCatalogue) {
        SCOPED_TRACE(c.field);
        GameObject* enemy = engine.pool().Spawn(CatalogueTemplates::PathOf(c.field), {0, 5, 0});
        ASSERT_NE(enemy, nullptr);
        EXPECT_EQ(enemy->layer(), GameLayers::kMonster);
        auto* controller = enemy->GetComponent<BaseEnemyController>();
        ASSERT_NE(controller, nullptr);
        EXPECT_FALSE(controller->isActive);
        ASSERT_NE(controller->collider2D, nullptr);
        EXPECT_TRUE(controller->collider2D->isTrigger());
        EXPECT_TRUE(controller->collider2D->enabled());
        EXPECT_EQ(controller->collider2D, enemy->GetComponentInChildren<engine::BoxCollider2D>())
            << "the level builder rests this box on the cell's bottom";
        ASSERT_NE(controller->animator, nullptr);
        ASSERT_NE(controller->healthController, nullptr);
        EXPECT_EQ(controller->healthController->animator, controller->animator) << "for \"TakeDamage\"";
        EXPECT_EQ(controller->healthController->currentHealth, 1);
        EXPECT_NE(enemy->GetComponent<GiveDamageToPlayer>(), nullptr);
        // Comparing two booleans covers both directions: for plant the pointer must be null, for
        // mushroom it must be set. The block below then runs only where there is something to
        // inspect.
        EXPECT_EQ(controller->stomptableObject != nullptr, c.stompable);
        if (controller->stomptableObject != nullptr) {
            EXPECT_FALSE(controller->stomptableObject->enabled()) << "asleep";
            EXPECT_EQ(controller->stomptableObject->layerPlayer, engine::LayerMask::Of(GameLayers::kPlayer));
        }
        EXPECT_EQ(controller->baseEnemyMove != nullptr, c.walks);
        if (controller->baseEnemyMove != nullptr) {
            EXPECT_FALSE(controller->baseEnemyMove->enabled()) << "asleep";
        }
        EXPECT_EQ(controller->baseObjectController != nullptr, c.hasBody);
        if (controller->baseObjectController != nullptr) {
            EXPECT_FALSE(controller->baseObjectController->enabled()) << "asleep";
        }
        enemy->SetActive(false);
    }
    // The kinds the catalogue's behaviours need.
    auto kindOf = [this](const char* field) { return engine.pool().Spawn(CatalogueTemplates::PathOf(field)); };
    // kindOf does not check for null. It can rely on the loop above, which has already spawned
    // each of these paths and would have ended the test on a failure. Each call spawns again, so
    // the two plant lines don't share one call's result.
    EXPECT_NE(kindOf("tortoiseMove")->GetComponent<EnemyTurtleMove>(), nullptr);
    EXPECT_NE(kindOf("tortoiseJump")->GetComponent<EnemyTurtleMove>(), nullptr);
    EXPECT_EQ(kindOf("tortoisePoison")->GetComponent<EnemyTurtleMove>(), nullptr) << "its spikes leave no shell";
    EXPECT_NE(kindOf("tortoiseFly")->GetComponent<EnemyMoveOnPath>(), nullptr);
    EXPECT_NE(kindOf("plant")->GetComponent<EnemyPlant>(), nullptr);
    EXPECT_NE(kindOf("plant")->GetComponent<ObjectMoveOnPath>(), nullptr);
    EXPECT_NE(kindOf("fish")->GetComponent<ObjectMoveLoop>(), nullptr);
}

// Every sprite a template names, by the object that draws it.
std::vector<std::string> SpritesOf(const GameObject& root) {
    // Only direct children of the root are searched, so an EnemyLook on the root itself or deeper
    // down would not be collected. The walking frames come first, then the three single sprites;
    // an empty name means that the look has no such drawing and is skipped.
    std::vector<std::string> names;
    for (const engine::Transform* child : root.transform().children()) {
        if (const auto* look = child->gameObject().GetComponent<EnemyLook>()) {
            names.insert(names.end(), look->frames.begin(), look->frames.end());
            for (const std::string* extra : {&look->idleSprite, &look->airSprite, &look->dieSprite}) {
                if (!extra->empty()) names.push_back(*extra);
            }
        }
    }
    return names;
}

TEST_F(EnemyTemplatesTest, EverySpriteIsInTheAtlasAndWalkersStandOnTheirBoxesBottom) {
    std::string error;
    const auto atlas = engine::SpriteAtlas::Load(
        (std::filesystem::path(QUILLORUN_ASSET_DIR) / "atlas" / "atlas.json").string(), error);
    // The atlas is dereferenced for every sprite below, so a failed load has to stop the test
    // here, with the loader's message.
    ASSERT_TRUE(atlas.has_value()) << error;
    std::vector<std::string> paths;
    for (const TemplateCase& c : kCatalogue) paths.push_back(CatalogueTemplates::PathOf(c.field));
    // The two shells are not rows of the table, so their paths are added by hand to have their
    // sprites and boxes checked too.
    paths.emplace_back(EnemyTemplates::kTortoiseMoveShell);
    paths.emplace_back(EnemyTemplates::kTortoiseJumpShell);
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        GameObject* enemy = engine.pool().Spawn(path);
        ASSERT_NE(enemy, nullptr);
        const std::vector<std::string> sprites = SpritesOf(*enemy);
        // Without this, a template whose looks name no sprites would pass the atlas loop below
        // without checking anything.
        EXPECT_FALSE(sprites.empty());
        for (const std::string& sprite : sprites) EXPECT_NE(atlas->Find(sprite), nullptr) << sprite;

        // Drawings that stand at their feet are placed at the bottom of the box.
        const auto* box = enemy->GetComponent<engine::BoxCollider2D>();
        const engine::Transform* drawing = enemy->transform().Find("Sprite");
        ASSERT_NE(drawing, nullptr);
        const engine::SpriteFrame* frame =
            atlas->Find(drawing->gameObject().GetComponent<engine::SpriteRenderer>()->sprite());
        ASSERT_NE(frame, nullptr);
        // A pivot of 0 means that the frame is drawn upwards from its position, so the drawing has
        // to sit on the box's bottom edge: for a box 0.5 high with offset 0 that is y = -0.25. Any
        // other pivot takes the second branch and is expected at the box's centre.
        if (frame->pivotY == 0.0f) {
            EXPECT_NEAR(drawing->localPosition().y, box->offset().y - box->size().y * 0.5f, 1e-6f);
        } else {
            EXPECT_NEAR(drawing->localPosition().y, box->offset().y, 1e-6f) << "centred drawings on the box centre";
        }
        // The box lies within the drawing's width.
        const float drawingLeft = drawing->localPosition().x - frame->pivotX * frame->width;
        // The drawing must reach at least as far as the box on both sides. With a pivot of 0.5, a
        // width of 0.6 and x = 0 the drawing spans -0.3 to 0.3, which holds a box 0.5 wide (-0.25
        // to 0.25).
        EXPECT_LE(drawingLeft, box->offset().x - box->size().x * 0.5f);
        EXPECT_GE(drawingLeft + frame->width, box->offset().x + box->size().x * 0.5f);
        enemy->SetActive(false);
    }
}

TEST_F(EnemyTemplatesTest, EnemiesPlacedByTheLevelBuilderRestOnTheirCellsAndWakeWhenPlayStarts) {
    // The three grids share the same rows and columns. The monsters stand in the fifth row,
    // directly above the ground row, in columns 5, 8 and 12 counted from 0.
    const char* sketch = R"([level]
name = level1_1
[map]
....................
....................
....................
....................
....................
####################
[items]
....................
....................
....................
....................
.S..................
....................
[monsters]
....................
....................
....................
....................
.....m..t...J.......
....................
)";
    const SketchCompileResult compiled = LevelSketchCompiler::Compile(sketch, "enemies.txt");
    ASSERT_TRUE(compiled.Ok());
    MapAssetManager catalogue = MapAssetManager::WithDefaultThemes();
    ASSERT_TRUE(catalogue.AddTextMap("level1_1.json", compiled.json));
    // This is a static of Context, not part of the stage, so it is set before LoadMap to start the
    // load from a known value.
    Context::isOutPipe = false;
    LevelStage stage(engine, catalogue);
    MapLoader& loader = stage.mapLoader();
    ASSERT_TRUE(loader.LoadMap("level1_1"));

    std::vector<GameObject*> enemies;
    for (const MapPlacement& placement : loader.placements()) {
        // The list holds placements of other kinds as well; only enemies are collected.
        if (placement.kind != MapPlacement::Kind::Enemy) continue;
        ASSERT_TRUE(placement.spawned) << placement.templateName;
        enemies.push_back(placement.instance.Get());
    }
    // The exact count also keeps the loops below from passing on an empty list.
    ASSERT_EQ(enemies.size(), 3u);
    // The bottom row of a map ends at -5.26; the ground row's top is one cell higher.
    const float groundTop = -5.26f + 0.56f;
    // The ground's top is -5.26 + 0.56 = -4.70, so an enemy with a box 0.5 high should have its
    // root at -4.45. The box's offset is not added, so the check takes the box to be centred on
    // the root.
    for (GameObject* enemy : enemies) {
        const auto* box = enemy->GetComponent<engine::BoxCollider2D>();
        EXPECT_NEAR(enemy->transform().position().y - box->size().y * 0.5f, groundTop, 1e-4f) << enemy->name();
    }

    engine.RunFrames(30);  // the builder holds time until play starts
    // Still asleep after 30 frames, which shows that the waking seen below follows from StartGame
    // and not from frames passing.
    for (GameObject* enemy : enemies) EXPECT_FALSE(enemy->GetComponent<BaseEnemyController>()->isActive);
    loader.StartGame();
    engine.RunFrames(30);
    for (GameObject* enemy : enemies) {
        SCOPED_TRACE(enemy->name());
        EXPECT_TRUE(enemy->GetComponent<BaseEnemyController>()->isActive);
        // A hopping enemy may be in the air on the frame that is checked, so a vertical speed is
        // accepted in place of ground contact.
        EXPECT_TRUE(enemy->GetComponent<BaseObjectController>()->isColidingBottom ||
                    enemy->GetComponent<BaseObjectController>()->vectorSpeed.y != 0.0f)
            << "on the ground, or hopping";
        EXPECT_EQ(enemy->GetComponent<BaseObjectController>()->direction, -1);
    }
}

// The map's bushes and flowers never hide a walker: enemies are drawn in front of the
// tiles (nearer, a smaller z) and behind the hero; only the plant is drawn behind the map,
// so that its pipe hides it while it is down inside.
TEST_F(EnemyTemplatesTest, WalkersAreDrawnOverTheMapsDecorationsAndThePlantInsideItsPipe) {
    // The two m monsters share columns 5 and 14 of the fifth row with the * and ! tiles, so each
    // walker overlaps a decoration. The p sits in the row above the pipe's top, in its left
    // column.
    const char* sketch = R"([level]
name = level1_1
[map]
....................
....................
....................
..........PP........
.....*....PP..!.....
####################
[items]
....................
....................
....................
....................
.S..................
....................
[monsters]
....................
....................
..........p.........
....................
.....m........m.....
....................
)";
    const SketchCompileResult compiled = LevelSketchCompiler::Compile(sketch, "decorations.txt");
    ASSERT_TRUE(compiled.Ok());
    MapAssetManager catalogue = MapAssetManager::WithDefaultThemes();
    ASSERT_TRUE(catalogue.AddTextMap("level1_1.json", compiled.json));
    Context::isOutPipe = false;
    LevelStage stage(engine, catalogue);
    MapLoader& loader = stage.mapLoader();
    ASSERT_TRUE(loader.LoadMap("level1_1"));

    // The nearest and the furthest depth of each tile drawing the map has.
    float decorationZ = -1e9f;
    float nearestTileZ = 1e9f;
    for (engine::Transform* tile : loader.tileContainer->children()) {
        const auto* sprite = tile->gameObject().GetComponentInChildren<engine::SpriteRenderer>();
        if (sprite == nullptr) continue;
        const float z = sprite->transform().position().z;
        nearestTileZ = std::min(nearestTileZ, z);
        const std::string& name = sprite->sprite();
        // Only the end of the name is compared, so a prefix before the tile name doesn't matter.
        if (name.ends_with("tile14") || name.ends_with("tile15")) decorationZ = std::max(decorationZ, z);
    }
    // If no decoration matched, the starting value would still be here. Passing also proves that
    // nearestTileZ was set, since the same loop step updates it first.
    ASSERT_GT(decorationZ, -1e9f) << "the bush and the flower are in the map";

    int walkers = 0;
    for (const MapPlacement& placement : loader.placements()) {
        if (placement.kind != MapPlacement::Kind::Enemy) continue;
        GameObject* enemy = placement.instance.Get();
        ASSERT_NE(enemy, nullptr) << placement.templateName;
        const auto* sprite = enemy->GetComponentInChildren<engine::SpriteRenderer>(true);
        ASSERT_NE(sprite, nullptr) << placement.templateName;
        const float z = sprite->transform().position().z;
        // The plant has the opposite rule: its z must be greater than that of the nearest tile. It
        // is not counted as a walker.
        if (placement.templateName == "plant") {
            EXPECT_GT(z, nearestTileZ) << "the plant is drawn over its pipe";
        } else {
            ++walkers;
            EXPECT_LT(z, nearestTileZ) << placement.templateName << " is drawn behind the map's tiles";
            EXPECT_LT(z, decorationZ) << placement.templateName << " is drawn behind a bush";
            // Together with the checks above, this confines a walker to the gap between the hero's
            // depth and the nearest tile.
            EXPECT_GT(z, MapLoader::kHeroDepth) << placement.templateName << " is drawn over the hero";
        }
    }
    // One for each m in the sketch, so the depth checks can't pass because no walker was placed.
    EXPECT_EQ(walkers, 2);
}

}  // namespace
}  // namespace game
