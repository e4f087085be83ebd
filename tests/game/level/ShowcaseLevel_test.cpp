// The development showcase tests/data/levels/showcase_zoo.txt (every block, item, hazard and
// enemy of the level legend side by side) compiles and builds, and places an object for
// every template the level ids name: a kind added to the ids but missing from the showcase,
// or one whose template is not registered, shows here.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

#include "game/data/Context.h"
#include "game/gameplay/GameTemplates.h"
#include "game/level/LevelFileReader.h"
#include "game/level/LevelIds.h"
#include "game/level/LevelSketchCompiler.h"
#include "game/level/LevelStage.h"
#include "game/level/MapAssetManager.h"
#include "game/level/MapLoader.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TextFile.h"

namespace game {
namespace {

TEST(ShowcaseLevel, PlacesAnObjectForEveryTemplateTheLevelIdsName) {
    const std::string path = std::string(QUILLORUN_SOURCE_DIR) + "/tests/data/levels/showcase_zoo.txt";
    const std::optional<std::string> sketch = engine::ReadTextFile(path);
    ASSERT_TRUE(sketch) << path << " cannot be read";
    const SketchCompileResult compiled = LevelSketchCompiler::Compile(*sketch, path);
    ASSERT_TRUE(compiled.Ok()) << compiled.problems.Text();
    const LevelReadResult read = LevelFileReader::Read(compiled.json, compiled.mapName + ".json");
    ASSERT_TRUE(read.Ok()) << read.problems.Text();

    engine::Engine engine;
    MapAssetManager catalogue = MapAssetManager::WithDefaultThemes();
    LevelStage stage(engine, catalogue);
    GameTemplates::RegisterAll(engine);
    Context::isOutPipe = false;
    MapLoader& loader = stage.mapLoader();
    ASSERT_TRUE(loader.LoadMap(compiled.mapName, *read.level));

    std::set<std::string> placed;
    for (const MapPlacement& placement : loader.placements()) {
        if (placement.kind == MapPlacement::Kind::Tile) continue;
        EXPECT_TRUE(placement.spawned && placement.instance.Get() != nullptr)
            << placement.templateName << " at column " << placement.column << ", row " << placement.row
            << " placed nothing";
        placed.insert(placement.templateName);
    }
    for (const auto table : {LevelIds::ItemTable(), LevelIds::MonsterTable()}) {
        for (const LevelIdEntry& entry : table) {
            if (entry.templateField.empty()) continue;  // the start cell
            EXPECT_TRUE(placed.contains(std::string(entry.templateField)))
                << "the showcase has no " << entry.places << " (" << entry.templateField << ", id " << entry.id
                << ")";
        }
    }
}

}  // namespace
}  // namespace game
