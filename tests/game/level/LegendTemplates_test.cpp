// Every template that a level can place has a character of the sketch legend: each of the
// entries below compiles into its id and the level builder places the right template for it.
// Pits of lava and water fill with a surface cell over deep cells, and either ends the hero
// that touches it as a fall does; the sideways platform shuttles to the right and back.
#include <gtest/gtest.h>

#include <string>

#include "game/blocks/BlockController.h"
#include "game/blocks/ItemGift.h"
#include "game/data/GameData.h"
#include "game/enemies/BaseEnemyController.h"
#include "game/enemies/DeadlyFill.h"
#include "game/gameplay/GameTemplates.h"
#include "game/kinematics/ObjectMoveOnPath.h"
#include "game/level/LevelFileReader.h"
#include "game/level/LevelIds.h"
#include "game/level/LevelSketchCompiler.h"
#include "game/level/LevelStage.h"
#include "game/level/MapAssetManager.h"
#include "game/level/MapLoader.h"
#include "game/data/Context.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/game/gameplay/SketchSceneFixture.h"

namespace game {
namespace {

struct LegendCase {
    const char* grid;   // "items" or "monsters"
    char symbol;
    int id;
    const char* field;  // the catalogue field of the template placed
};

void PrintTo(const LegendCase& c, std::ostream* out) { *out << c.grid << " '" << c.symbol << "'"; }

// The sketch's one cell of `c` at column 2 of row 1, over ground; a fill goes down a pit.
std::string SketchWith(const LegendCase& c) {
    const bool isFill = c.symbol == '%' || c.symbol == '~';
    std::string items = "......\n......\n.S....\n......\n";
    std::string monsters = "......\n......\n......\n......\n";
    constexpr std::size_t kRow = 7;  // characters per grid row, with its line end
    std::string& grid = std::string(c.grid) == "items" ? items : monsters;
    grid[kRow + 2] = c.symbol;
    if (isFill) items[2 * kRow + 2] = items[3 * kRow + 2] = c.symbol;
    const std::string ground = isFill ? "##..##\n" : "######\n";
    return "[level]\nname = level2_1\n[map]\n......\n......\n......\n" + ground + "[items]\n" + items +
           "[monsters]\n" + monsters;
}

class LegendTemplates : public ::testing::TestWithParam<LegendCase> {};

TEST_P(LegendTemplates, TheEntryCompilesToItsIdAndPlacesItsTemplate) {
    const LegendCase& c = GetParam();
    const SketchCompileResult compiled = LevelSketchCompiler::Compile(SketchWith(c), "legend.txt");
    ASSERT_TRUE(compiled.Ok()) << compiled.problems.Text();
    const LevelReadResult read = LevelFileReader::Read(compiled.json, "level2_1.json");
    ASSERT_TRUE(read.Ok()) << read.problems.Text();
    const bool isItem = std::string(c.grid) == "items";
    EXPECT_EQ(read.level->ValueAt(isItem ? read.level->item : read.level->monster, 2, 1), c.id);

    engine::Engine engine;
    MapAssetManager catalogue = MapAssetManager::WithDefaultThemes();
    const LevelStage stage(engine, catalogue);
    GameTemplates::RegisterAll(engine);
    Context::isOutPipe = false;
    const engine::ScopedLogCapture quiet;
    ASSERT_TRUE(stage.mapLoader().LoadMap("level2_1", *read.level));
    const MapPlacement* found = nullptr;
    for (const MapPlacement& placement : stage.mapLoader().placements()) {
        if (placement.kind != MapPlacement::Kind::Tile && placement.column == 2 && placement.row == 1) found = &placement;
    }
    ASSERT_NE(found, nullptr) << "nothing placed for the cell";
    EXPECT_EQ(found->templateName, c.field);
    ASSERT_TRUE(found->spawned) << c.field << " is not registered";
    EXPECT_EQ(found->kind, isItem ? MapPlacement::Kind::Object : MapPlacement::Kind::Enemy);
    EXPECT_EQ(LevelIds::ItemTemplateField(c.id).value_or(LevelIds::MonsterTemplateField(c.id).value_or("")), c.field);
}

INSTANTIATE_TEST_SUITE_P(
    NewEntries, LegendTemplates,
    ::testing::Values(LegendCase{"items", 'A', 43, "templateBoxShield"}, LegendCase{"items", 'E', 44, "templateBoxLive"},
                      LegendCase{"items", 'i', 47, "templateHiddenCoin"},
                      LegendCase{"items", 'q', 48, "templateHiddenMushroom"},
                      LegendCase{"items", 'G', 49, "templateBrickBlockShield"},
                      LegendCase{"items", 'I', 51, "templateBrickBlockBullet"},
                      LegendCase{"items", 'g', 52, "templateGift"},
                      LegendCase{"items", '>', 53, "templateHorizontalPlatform"},
                      LegendCase{"items", '%', 54, "templateLava"}, LegendCase{"items", '~', 56, "templateWater"},
                      LegendCase{"monsters", 'w', 28, "tortoiseFly"},
                      LegendCase{"monsters", 'x', 29, "tortoisePoison"},
                      // Placeable before; listed so that the table covers every enemy later worlds
                      // are built with.
                      LegendCase{"monsters", 'd', 14, "dragon"}, LegendCase{"monsters", 'f', 63, "fish"},
                      LegendCase{"monsters", 'p', 21, "plant"}),
    [](const ::testing::TestParamInfo<LegendCase>& param) {
        const char symbol = param.param.symbol;
        std::string name = std::string(param.param.grid) + "_" + std::to_string(static_cast<int>(symbol));
        return name;
    });

// A column of fill is its surface over deep cells; side by side each column starts anew.
TEST(LegendFills, APitFillsWithItsSurfaceOverDeepCells) {
    const std::string sketch =
        "[level]\nname = level2_1\n[map]\n.......\n.......\n.......\n##....#\n"
        "[items]\n.......\n.....%.\n.S~~.%.\n..~~.%.\n";
    const SketchCompileResult compiled = LevelSketchCompiler::Compile(sketch, "pits.txt");
    ASSERT_TRUE(compiled.Ok()) << compiled.problems.Text();
    const LevelReadResult read = LevelFileReader::Read(compiled.json, "level2_1.json");
    ASSERT_TRUE(read.Ok()) << read.problems.Text();
    const auto at = [&](int column, int row) { return read.level->ValueAt(read.level->item, column, row); };
    EXPECT_EQ(at(2, 2), LevelIds::kWater);
    EXPECT_EQ(at(3, 2), LevelIds::kWater);
    EXPECT_EQ(at(2, 3), LevelIds::kWaterDeep);
    EXPECT_EQ(at(3, 3), LevelIds::kWaterDeep);
    EXPECT_EQ(at(5, 1), LevelIds::kLava);
    EXPECT_EQ(at(5, 2), LevelIds::kLavaDeep);
    EXPECT_EQ(at(5, 3), LevelIds::kLavaDeep);
}

// Lava and water at the bottom of a pit, well above the fall-out line.
class FillsAndPlatforms : public testing_support::SketchSceneTest {};

TEST_F(FillsAndPlatforms, TouchingLavaOrWaterEndsTheHeroAsAFallDoesShieldOrNot) {
    for (const char fill : {'%', '~'}) {
        for (const bool shielded : {false, true}) {
            SCOPED_TRACE(std::string(1, fill) + (shielded ? " with a shield" : ""));
            std::string sketch =
                "[level]\nname = level1_1\n[map]\n............\n............\n............\n"
                "#####..#####\n#####..#####\n#####..#####\n"
                "[items]\n............\n.S..........\n............\n............\n.....FF.....\n.....FF.....\n";
            for (char& ch : sketch) ch = ch == 'F' ? fill : ch;
            catalogue = MapAssetManager::WithDefaultThemes();
            GameData::life = 3;
            ASSERT_TRUE(Play(sketch, "pit.txt", "1_1"));
            if (shielded) Hero().ActiveItemShield();
            const int lives = GameData::life;
            const engine::ScopedLogCapture quiet;
            float lowest = HeroX();
            bool died = false;
            for (int frame = 0; frame < 300 && !died; ++frame) {
                died = GameData::life < lives;
                if (!died) {
                    lowest = Hero().transform().position().y;
                    Step(false, true, false);
                }
            }
            ASSERT_TRUE(died) << "the hero crossed the pit alive";
            EXPECT_EQ(GameData::life, lives - 1);
            EXPECT_GT(lowest, CharacterController::kFallOutY + 5.0f) << "taken at the fill, not at the fall-out line";
        }
    }
}

// A fish waiting in a pit of water is drawn behind it, so that it leaps out of the water.
TEST_F(FillsAndPlatforms, AFishInWaterWaitsBehindIt) {
    const std::string sketch =
        "[level]\nname = level1_1\n[map]\n..........\n..........\n..........\n####..####\n####..####\n"
        "[items]\n..........\n.S........\n..........\n....~~....\n....~~....\n"
        "[monsters]\n..........\n..........\n..........\n....f.....\n..........\n";
    ASSERT_TRUE(Play(sketch, "pond.txt", "1_1"));
    engine::GameObject* water = Placed(MapPlacement::Kind::Object, 4, 3);
    engine::GameObject* fish = Placed(MapPlacement::Kind::Enemy, 4, 3);
    ASSERT_NE(water, nullptr);
    ASSERT_NE(fish, nullptr);
    ASSERT_NE(water->GetComponent<DeadlyFill>(), nullptr);
    EXPECT_GT(fish->transform().position().z, water->transform().position().z) << "larger z is further away";
}

// The water's surface rolls along as it is drawn: its one-cell picture repeats over itself
// and drifts on the game clock. Deep water and lava stand still.
TEST_F(FillsAndPlatforms, TheWaterSurfaceDriftsAndTheRestOfTheFillsStandStill) {
    const std::string sketch =
        "[level]\nname = level1_1\n[map]\n..........\n..........\n..........\n##..##..##\n##..##..##\n"
        "[items]\n..........\n.S........\n..........\n..~~..%%..\n..~~..%%..\n";
    ASSERT_TRUE(Play(sketch, "fills.txt", "1_1"));
    struct Case {
        int column, row;
        bool drifts;
    };
    for (const Case c : {Case{2, 3, true}, Case{3, 3, true}, Case{2, 4, false}, Case{6, 3, false}, Case{7, 4, false}}) {
        SCOPED_TRACE(testing::Message() << "column " << c.column << ", row " << c.row);
        engine::GameObject* fill = Placed(MapPlacement::Kind::Object, c.column, c.row);
        ASSERT_NE(fill, nullptr);
        const auto* picture = fill->GetComponent<engine::SpriteRenderer>();
        ASSERT_NE(picture, nullptr);
        if (c.drifts) {
            EXPECT_EQ(picture->drawMode, engine::SpriteRenderer::DrawMode::Tiled);
            EXPECT_FLOAT_EQ(picture->tiledSize.x, 0.56f);
            EXPECT_FLOAT_EQ(picture->tiledSize.y, 0.56f);
            EXPECT_GT(picture->textureDrift.x, 0.0f);
        } else {
            EXPECT_EQ(picture->drawMode, engine::SpriteRenderer::DrawMode::Simple);
            EXPECT_FLOAT_EQ(picture->textureDrift.x, 0.0f);
        }
        EXPECT_FLOAT_EQ(picture->textureDrift.y, 0.0f);
    }
}

TEST_F(FillsAndPlatforms, TheSidewaysPlatformShuttlesToTheRightAndBack) {
    const std::string sketch =
        "[level]\nname = level1_1\n[map]\n..............\n..............\n..............\n##############\n"
        "[items]\n..............\n...>..........\n.S............\n..............\n";
    ASSERT_TRUE(Play(sketch, "lift.txt", "1_1"));
    engine::GameObject* platform = Placed(MapPlacement::Kind::Object, 3, 1);
    ASSERT_NE(platform, nullptr);
    ASSERT_NE(platform->GetComponent<ObjectMoveOnPath>(), nullptr);
    // Where the builder put it: it wakes with the start of play and heads right at once.
    engine::Vector3 start;
    for (const MapPlacement& placement : GamePlayController::instance->mapLoader->placements()) {
        if (placement.column == 3 && placement.row == 1) start = placement.position;
    }
    float furthest = platform->transform().position().x;
    float lowestY = platform->transform().position().y;
    float highestY = lowestY;
    for (int frame = 0; frame < 360; ++frame) {
        Idle(1);
        furthest = std::max(furthest, platform->transform().position().x);
        lowestY = std::min(lowestY, platform->transform().position().y);
        highestY = std::max(highestY, platform->transform().position().y);
    }
    EXPECT_NEAR(furthest - start.x, 3.0f, 0.05f) << "five cells or so to the right";
    EXPECT_EQ(lowestY, highestY) << "level all the way";
    for (int frame = 0; frame < 360 && platform->transform().position().x > start.x + 0.01f; ++frame) Idle(1);
    EXPECT_NEAR(platform->transform().position().x, start.x, 0.02f) << "and back";
}

}  // namespace
}  // namespace game
