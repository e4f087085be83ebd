/*
 * Builds small levels as JSON text, loads them through a LevelStage and compares the resulting
 * scene with positions worked out by hand. Fixture makes the text, the catalogue hands it to the
 * stage by name, and the stage's MapLoader records a placement for what it builds, which the tests
 * read back by kind. Templates and the pipe state in Context must be set before LoadMap, since
 * loading uses them. A loaded level stays frozen until StartGame. World positions come from a cell
 * of 0.56 units or 56 pixels, with the map's left edge at x = -10.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/camera/CameraBoundaries.h"
#include "game/data/Context.h"
#include "game/level/CatalogueTemplates.h"
#include "game/level/LevelStage.h"
#include "game/level/MapAssetManager.h"
#include "game/level/MapDump.h"
#include "game/level/MapLoader.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

using engine::Vector3;
using game::MapPlacement;

namespace {

// Filled by position in the tests' lists, so the order counts: column, row, value.
struct Cell {
    int column, row, value;
};

// Writes one tile layer as JSON with its cells row by row; cells not listed stay 0. With a width
// of 30, the cell {3, 3, 19} lands at index 3 * 30 + 3 = 93. Callers must keep the cells inside
// the grid, as the index is not checked.
std::string Grid(const char* name, int width, int height, const std::vector<Cell>& cells) {
    std::vector<int> data(static_cast<std::size_t>(width * height), 0);
    for (const Cell& c : cells) data[static_cast<std::size_t>(c.row * width + c.column)] = c.value;
    std::string out = std::string(R"({"name": ")") + name + R"(", "data": [)";
    for (std::size_t i = 0; i < data.size(); ++i) {
        if (i != 0) out += ',';
        out += std::to_string(data[i]);
    }
    return out + "]}";
}

// A small level: ground along the bottom, a coin at (0, 0), the start cell, two enemies
// and a dragon, a brick block nobody has a template for, an entry pipe and an exit pipe.
std::string Fixture(int width, int height) {
    // The bottom row, so the ground moves with the height: row 20 in a map of 21 rows.
    const int ground = height - 1;
    // Object positions are in pixels, and polygon corners are relative to their object. For 21
    // rows the ground starts at y = 20 * 56 = 1120 and is 560 pixels wide, which is ten cells.
    const std::string colliders =
        R"({"name": "Collider", "objects": [{"x": 0, "y": )" + std::to_string(ground * 56) +
        R"(, "polygon": [{"x": 0, "y": 0}, {"x": 560, "y": 0}, {"x": 560, "y": 56}, {"x": 0, "y": 56}]}]})";
    // The exit pipe comes first and therefore has index 0 in the loader's list. It covers columns
    // 2 and 3 of row 1, so its centre is at pixel (168, 84), or 1.68 right of and 0.84 below the
    // map's top left corner. The entry pipe covers two by two cells from column 6, row 0.
    const std::string pipes = R"({"name": "Chui ong", "objects": [
        {"x": 112, "y": 56, "width": 112, "height": 56,
         "properties": [{"name": "Level", "value": "ra_level1_1"}, {"name": "Ngang", "value": ""}]},
        {"x": 336, "y": 0, "width": 112, "height": 112,
         "properties": [{"name": "Level", "value": "toi_level11"}]}]})";
    // The object layers stand before the grids here, so reading has to go by layer name and not by
    // position. The fixed cells reach column 6 and row 4, which sets the smallest usable size.
    return R"({"width": )" + std::to_string(width) + R"(, "height": )" + std::to_string(height) +
           R"(, "layers": [)" + colliders + "," + pipes + "," +
           Grid("Map", width, height, {{0, ground, 1}, {1, ground, 2}}) + "," +
           Grid("Item", width, height, {{0, 0, 26}, {2, ground - 1, 45}, {4, 2, 5}}) + "," +
           Grid("Monster", width, height, {{3, 3, 19}, {6, 3, 14}, {5, 4, 19}}) + "]}";
}

// GoogleTest makes a fresh fixture for each test, but Context is static and outlives it. It is
// therefore reset before each test, so that one test's pipe trip cannot move the next one's hero.
struct MapLoaderTest : testing::Test {
    engine::Engine engine;
    game::MapAssetManager catalogue = game::MapAssetManager::WithDefaultThemes();

    void SetUp() override {
        game::Context::isOutPipe = false;
        game::Context::pipeString.clear();
        // These heights enter the expected enemy positions as 0.25 and 0.5, half of each box. The
        // brick block gets no template here, which the tests of a missing template depend on.
        RegisterBox(game::CatalogueTemplates::PathOf("templateCoin"), 0.5f);
        RegisterBox(game::CatalogueTemplates::PathOf("mushroom"), 0.5f);
        RegisterBox(game::CatalogueTemplates::PathOf("dragon"), 1.0f);
    }
    void TearDown() override { game::Context::isOutPipe = false; }

    void RegisterBox(const std::string& path, float height) {
        // The height is captured by value because the lambda runs when an object is spawned, after
        // this function has returned.
        engine.templates().Register(path, [height](engine::GameObject& root) {
            root.AddComponent<engine::BoxCollider2D>().SetSize({0.5f, height});
        });
    }
    // Adds the map, builds a stage and loads it. The returned reference belongs to the stage
    // member, so a second call would invalidate it. EXPECT is used because ASSERT cannot be used
    // in a function that returns a value.
    game::MapLoader& Build(int width, int height, const char* mapName = "level1_1") {
        EXPECT_TRUE(catalogue.AddTextMap(std::string(mapName) + ".json", Fixture(width, height)));
        stage = std::make_unique<game::LevelStage>(engine, catalogue);
        EXPECT_TRUE(stage->mapLoader().LoadMap(mapName));
        return stage->mapLoader();
    }
    // Keeps the order in which the loader placed things, since the tests pick results by index.
    static std::vector<MapPlacement> Of(const game::MapLoader& loader, MapPlacement::Kind kind) {
        std::vector<MapPlacement> found;
        for (const MapPlacement& p : loader.placements()) {
            if (p.kind == kind) found.push_back(p);
        }
        return found;
    }
    // Declared after the engine and the catalogue it is built from, so it is destroyed before
    // them.
    std::unique_ptr<game::LevelStage> stage;
};

void ExpectNear(Vector3 actual, Vector3 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

TEST_F(MapLoaderTest, PlacesTheMapAndItsBoundariesByItsSize) {
    struct Case {
        int width, height;
        float builderY, top, right;
    };
    // The top is 6.5 for 21 rows and rises by 0.56 for each further row: 6.5 + 4 * 0.56 = 8.74 for
    // 25. The right edge is -10 plus the width: 30 * 0.56 = 16.8 gives 6.8, and 100 * 0.56 = 56
    // gives 46.
    for (const Case c : {Case{30, 21, 6.5f, 6.5f, 6.8f}, Case{30, 25, 8.74f, 8.74f, 6.8f},
                         Case{100, 21, 6.5f, 6.5f, 46.0f}}) {
        // A separate engine for each case, so that no objects of the previous map are left in the
        // scene.
        engine::Engine local;
        game::MapAssetManager themes = game::MapAssetManager::WithDefaultThemes();
        themes.AddTextMap("level1_1", Fixture(c.width, c.height));
        game::LevelStage built(local, themes);
        ASSERT_TRUE(built.mapLoader().LoadMap("level1_1"));
        const game::MapLoader& loader = built.mapLoader();
        ExpectNear(loader.transform().position(), {-10, c.builderY, 0}, "builder");
        EXPECT_NEAR(loader.cameraBoundaries->Left, -10.0f, 1e-4f);
        EXPECT_NEAR(loader.cameraBoundaries->Right, c.right, 1e-4f) << c.width;
        EXPECT_NEAR(loader.cameraBoundaries->Bottom, -5.0f, 1e-4f);
        EXPECT_NEAR(loader.cameraBoundaries->Top, c.top, 1e-4f) << c.height;
        ExpectNear(loader.rightBorder->position(), {c.right, 0, 0}, "right border");
        EXPECT_TRUE(loader.isInitBound);
    }
}

TEST_F(MapLoaderTest, SpawnsObjectsEnemiesTilesAndCollidersWhereTheCellsSay) {
    const game::MapLoader& loader = Build(30, 21);
    const auto objects = Of(loader, MapPlacement::Kind::Object);
    // The item grid has three filled cells, but the start cell places the hero and is not counted
    // as an object.
    ASSERT_EQ(objects.size(), 2u);
    EXPECT_EQ(objects[0].templateName, "templateCoin");
    EXPECT_TRUE(objects[0].spawned);
    // Objects are centred in their cell, half of 0.56 in from the corner: (-9.72, 6.22).
    ExpectNear(objects[0].instance.Get()->transform().position(), {-10 + 0.28f, 6.5f - 0.28f, 0}, "coin at (0, 0)");
    EXPECT_EQ(objects[0].instance.Get()->transform().parent(), loader.objectContainer);
    // No one has made the brick block yet: the cell places nothing.
    EXPECT_EQ(objects[1].templateName, "templateBrickBlock");
    // The cell still has its placement entry, only without an instance; the dump uses this to
    // report the missing template.
    EXPECT_FALSE(objects[1].spawned);

    const auto tiles = Of(loader, MapPlacement::Kind::Tile);
    ASSERT_EQ(tiles.size(), 2u);
    EXPECT_EQ(tiles[0].templateName, "tiles/overworld/tile01");
    EXPECT_EQ(tiles[0].instance.Get()->name(), "1");
    EXPECT_EQ(loader.objectCollider->GetComponents<engine::PolygonCollider2D>().size(), 1u);
    EXPECT_EQ(engine::LayerMask::Of(loader.objectCollider->layer()), engine::LayerMask::GetMask({"Ground"}));
}

TEST_F(MapLoaderTest, EnemiesStandOnTheirCellBottomInSpawnOrderDepthAndDragonsLower) {
    const game::MapLoader& loader = Build(30, 21);
    const auto enemies = Of(loader, MapPlacement::Kind::Enemy);
    ASSERT_EQ(enemies.size(), 3u);
    // The middle of a row in a map of 21 rows, whose top is 6.5: row 3 gives 6.5 - 1.68 - 0.28 =
    // 4.54.
    auto cellY = [](int row) { return 6.5f - static_cast<float>(row) * 0.56f - 0.28f; };
    // Row order: the mushroom and the dragon of row 3, then the mushroom of row 4.
    // Depths in spawn order, each in front of the one before and all in front of the tiles.
    const auto depth = [](int spawned) { return game::MapLoader::EnemyDepth(spawned); };
    // Half a cell down and half the box up puts the feet on the cell's bottom: 4.54 - 0.28 + 0.25
    // = 4.51. The dragon goes a further 1.5 down: 4.54 - 0.28 + 0.5 - 1.5 = 3.26.
    ExpectNear(enemies[0].position, {-10 + 3 * 0.56f + 0.28f, cellY(3) + 0.25f - 0.28f, depth(1)}, "first mushroom");
    ExpectNear(enemies[1].position, {-10 + 6 * 0.56f + 0.28f, cellY(3) + 0.5f - 0.28f - 1.5f, depth(2)}, "dragon");
    ExpectNear(enemies[2].position, {-10 + 5 * 0.56f + 0.28f, cellY(4) + 0.25f - 0.28f, depth(3)}, "second mushroom");
    EXPECT_LT(depth(2), depth(1));
    ExpectNear(enemies[1].instance.Get()->transform().position(), enemies[1].position, "dragon instance");
}

TEST_F(MapLoaderTest, AnInjectedEnemyCounterGivesTheDepths) {
    catalogue.AddTextMap("level1_1", Fixture(30, 21));
    game::LevelStage built(engine, catalogue);
    int counter = 40;
    // Must be set before LoadMap, which draws the numbers while it spawns. Counting on from 40,
    // the three enemies get 41, 42 and 43.
    built.mapLoader().spawnEnemy = [&counter] { return ++counter; };
    ASSERT_TRUE(built.mapLoader().LoadMap("level1_1"));
    const auto enemies = Of(built.mapLoader(), MapPlacement::Kind::Enemy);
    ASSERT_EQ(enemies.size(), 3u);
    // In front of the tiles (z 0) and behind the hero, each nearer than the one before.
    EXPECT_FLOAT_EQ(enemies[0].position.z, game::MapLoader::EnemyDepth(41));
    EXPECT_FLOAT_EQ(enemies[2].position.z, game::MapLoader::EnemyDepth(43));
    EXPECT_LT(enemies[2].position.z, enemies[0].position.z);
    EXPECT_LT(enemies[0].position.z, 0.0f) << "a bush of the map hides the enemy";
    // The camera sits at negative z, so a larger z is farther away: even the third enemy stays
    // behind the hero.
    EXPECT_GT(enemies[2].position.z, game::MapLoader::kHeroDepth);
}

TEST_F(MapLoaderTest, TheHeroArrivesAtTheMatchingExitPipeOrElseOnItsStartCell) {
    struct Case {
        bool isOutPipe;
        const char* pipeString;
        bool atPipe;
    };
    // The small hero's body is 0.3 x 0.56: it stands half its size up and right of the point,
    // 0.2 more in x.
    const Vector3 body{0.15f + 0.2f, 0.28f, 0};
    // Column 2, row 19, the cell just above the ground: (-8.6, -4.42).
    const Vector3 startCell{-10 + 2 * 0.56f + 0.28f, 6.5f - 19 * 0.56f - 0.28f, -5};
    // The pipe's centre is at x = -8.32, and half its width of 1.12 leads to its right end at
    // -7.76. With the body offset added the hero stands at (-7.41, 5.94).
    const Vector3 exitPipe{-10 + 1.68f + 0.56f, 6.5f - 0.84f, -5};  // horizontal: half its width on
    // The fixture's exit pipe carries the key level1_1. Only the case that comes out of a pipe
    // with that key uses it; with level1_2 nothing matches and the start cell is the fallback.
    for (const Case c : {Case{false, "", false}, Case{true, "level1_1", true}, Case{true, "level1_2", false}}) {
        engine::Engine local;
        game::MapAssetManager themes = game::MapAssetManager::WithDefaultThemes();
        themes.AddTextMap("level11", Fixture(30, 21));
        game::Context::isOutPipe = c.isOutPipe;
        game::Context::pipeString = c.pipeString;
        game::LevelStage built(local, themes);
        ASSERT_TRUE(built.mapLoader().LoadMap("level11"));
        const game::MapLoader& loader = built.mapLoader();
        const Vector3 expected = (c.atPipe ? exitPipe : startCell) + body;
        ExpectNear(loader.playerSpawnPos, expected, c.pipeString);
        ExpectNear(built.hero().transform().position(), expected, "hero");
        // The loader's own flag tells whether a matching pipe was found, so it is false in the
        // third case although the one in Context is true.
        EXPECT_EQ(loader.isOutPipe, c.atPipe) << c.pipeString;
        ASSERT_EQ(loader.listPipe.size(), 2u);
        EXPECT_FALSE(loader.listPipe[0].isComeIn);
        EXPECT_TRUE(loader.listPipe[0].isHorizontal);
        EXPECT_TRUE(loader.listPipe[1].isComeIn);
        EXPECT_EQ(loader.listPipe[1].level, "level11");
    }
}

// Loading leaves three things off: the time scale, the hero and the enemies' container. StartGame
// switches all three on, so nothing moves before it.
TEST_F(MapLoaderTest, TimeStandsStillUntilStartGameWakesTheHeroAndTheEnemies) {
    game::MapLoader& loader = Build(30, 21);
    EXPECT_FLOAT_EQ(engine.time().timeScale(), 0.0f);
    EXPECT_FALSE(stage->hero().activeSelf());
    EXPECT_FALSE(loader.mapActiveMonster->activeSelf());
    loader.StartGame();
    EXPECT_FLOAT_EQ(engine.time().timeScale(), 1.0f);
    EXPECT_TRUE(stage->hero().activeSelf());
    EXPECT_TRUE(loader.mapActiveMonster->activeSelf());
}

TEST_F(MapLoaderTest, TheLeftBoundaryFollowsTheViewButNotBelowTheMapAndARespawnMayMoveItBack) {
    game::MapLoader& loader = Build(100, 21);
    loader.StartGame();
    engine::GameObject& camera = stage->camera();
    // Despite its name, screenW is used as half the view's width: the view's left edge is the
    // camera's x minus this.
    const float halfWidth = loader.screenW;
    struct Step {
        float cameraX;
        float left;
    };
    // Inside the bounds, so that the follow step leaves the camera where it was put.
    for (const Step s : {Step{-10 + halfWidth, -10}, Step{-10 + halfWidth + 0.001f, -10 + 0.001f},
                         Step{20, 20 - halfWidth}}) {
        stage->hero().transform().SetPosition({s.cameraX, 0, -5});
        camera.transform().SetPosition({s.cameraX, 0, -10});
        // The boundary is updated during a frame, so one has to run before it is read. ResetCamPos
        // below takes effect at once.
        engine.RunFrame();
        EXPECT_NEAR(loader.cameraBoundaries->Left, s.left, 1e-3f) << s.cameraX;
    }
    loader.ResetCamPos(5, 0, -5);
    EXPECT_NEAR(loader.cameraBoundaries->Left, 5 - halfWidth, 1e-4f);
    // The view's edge would be -9 - halfWidth, beyond -10, so the value of the previous call
    // stays.
    loader.ResetCamPos(-9, 0, -5);  // left of the map's edge: the boundary is not moved
    EXPECT_NEAR(loader.cameraBoundaries->Left, 5 - halfWidth, 1e-4f);
}

// Two ways to fail on one loader: a map whose data holds a string, and a name the catalogue does
// not know. Neither may leave anything half built; a loaded map of 21 rows would have moved the
// builder to y = 6.5.
TEST_F(MapLoaderTest, AnUnreadableOrUnknownMapLeavesTheSceneUnbuilt) {
    catalogue.AddTextMap("level1_2", R"({"width": 2, "height": 1, "layers": [{"name": "Map", "data": [1, "x"]}]})");
    game::LevelStage built(engine, catalogue);
    game::MapLoader& loader = built.mapLoader();
    EXPECT_FALSE(loader.LoadMap("level1_2"));
    EXPECT_FALSE(loader.LoadMap("level9_9"));
    EXPECT_FALSE(loader.built());
    EXPECT_FALSE(loader.isInitBound);
    EXPECT_TRUE(loader.placements().empty());
    ExpectNear(loader.transform().position(), {-10, 0, 0}, "builder not moved");
}

TEST_F(MapLoaderTest, TheDumpListsWhatWasBuilt) {
    // With 25 rows the top is 8.74, so the coin is at 8.74 - 0.28 = 8.46 and the exit pipe's
    // centre at 8.74 - 0.84 = 7.9. The dump gives the pipe's centre, not the point where the hero
    // arrives.
    const std::string dump = game::MapDump::ToJson(Build(100, 25));
    for (const char* expected :
         {R"("builderPosition": [-10,8.74,0])", R"("cameraBoundaries": {"left":-10,"right":46,"bottom":-5,"top":8.74})",
          R"("template":"templateCoin","position":[-9.72,8.46,0])", R"("template":"templateBrickBlock","status":"template missing")",
          // The stage brings the pipe template: every pipe is spawned, none is missing.
          R"({"role":"exit","key":"level1_1","orientation":"horizontal","centre":[-8.32,7.9,0],"size":[1.12,0.56]})",
          R"("role":"entry","destination":"level11","orientation":"vertical")"}) {
        // Plain substring search, so spacing and key order in the dump count too; a failure prints
        // the whole dump.
        EXPECT_NE(dump.find(expected), std::string::npos) << expected << "\n" << dump;
    }
}

}  // namespace
