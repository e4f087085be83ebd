// Building a level: reading a 220 x 21 level file, reading it as the game does and spawning
// its ~600 tiles, 80 objects and 30 enemies (with simple registered templates, so they
// really spawn) into an engine, beside a baseline that only reads the same file and parses
// it with nlohmann::json (…Baseline). The engine itself is made outside the timing.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "bench_level.h"
#include "game/data/Context.h"
#include "game/level/CatalogueTemplates.h"
#include "game/level/LevelFileReader.h"
#include "game/level/LevelStage.h"
#include "game/level/MapAssetManager.h"
#include "game/level/MapLoader.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TextFile.h"

namespace {

// Measures how long a level file takes to become spawned objects. MakeLevel writes a JSON text
// with collider outlines, one pipe entry and three number grids; LevelPath stores it once in the
// temporary folder and hands both benchmarks the same path. BM_BuildLevel then takes that text
// through the catalogue, a stage and its map loader, after RegisterTemplates has given the engine
// something to spawn. BM_BuildLevelBaseline stops after parsing, so the gap between the two times
// is the cost of everything past the parse.
constexpr int kWidth = 220;
constexpr int kHeight = 21;
constexpr int kObjectIds[] = {26, 5, 7};     // coin, brick block, box with coins
constexpr int kEnemyIds[] = {19, 27, 14};   // mushroom, walking tortoise, dragon
// Same order as the ids above; RegisterTemplates turns these field names into template paths.
constexpr const char* kObjectFields[] = {"templateCoin", "templateBrickBlock", "templateBoxCoin"};
constexpr const char* kEnemyFields[] = {"mushroom", "tortoiseMove", "dragon"};

// One row-major layer as JSON: "Map" with {0, 2} gives {"name":"Map","data":[0,2]}. The name goes
// in unescaped, so it must need no JSON escaping.
std::string Grid(const char* name, const std::vector<int>& data) {
    std::string out = std::string(R"({"name":")") + name + R"(","data":[)";
    for (std::size_t i = 0; i < data.size(); ++i) {
        if (i != 0) out += ',';
        out += std::to_string(data[i]);
    }
    return out + "]}";
}

// Ground two rows deep with gaps, floating platforms, objects above the ground, enemies on it.
std::string MakeLevel() {
    // A fixed seed, so that runs are timed on the same level.
    bench::Rng rng(0x1E7E1u);
    const auto cells = static_cast<std::size_t>(kWidth * kHeight);
    std::vector<int> map(cells, 0), item(cells, 0), monster(cells, 0);
    auto at = [](int column, int row) { return static_cast<std::size_t>(row * kWidth + column); };
    std::string colliders = R"({"name":"Collider","objects":[)";
    int tiles = 0, strips = 0;
    // Lays strips of ground with holes between them; the tile limit is tested only between strips,
    // so a strip is always finished.
    for (int column = 0; column < kWidth && tiles < 420;) {
        const int width = std::min(rng.Int(6, 14), kWidth - column);
        for (int c = column; c < column + width; ++c) {
            map[at(c, kHeight - 2)] = 2;
            map[at(c, kHeight - 1)] = 5;
            tiles += 2;
        }
        if (strips++ != 0) colliders += ',';
        // The outline is in pixels, 56 to a cell, with its points relative to x and y: a strip 10
        // cells wide at column 20 starts at x 1120, y 1064, and measures 560 by 112.
        colliders += R"({"x":)" + std::to_string(column * 56) + R"(,"y":)" +
                     std::to_string((kHeight - 2) * 56) + R"(,"polygon":[{"x":0,"y":0},{"x":)" +
                     std::to_string(width * 56) + R"(,"y":0},{"x":)" + std::to_string(width * 56) +
                     R"(,"y":112},{"x":0,"y":112}]})";
        column += width + rng.Int(2, 3);
    }
    // Floating tiles top the count up to 600. An occupied cell is drawn again without being
    // counted.
    while (tiles < 600) {
        const int column = rng.Int(0, kWidth - 1), row = rng.Int(8, 14);
        if (map[at(column, row)] == 0) map[at(column, row)] = rng.Int(1, 16), ++tiles;
    }
    colliders += "]}";
    for (int placed = 0; placed < 80;) {
        const int column = rng.Int(0, kWidth - 1), row = rng.Int(4, 16);
        // The index moves on only when an object is placed, so the three ids take turns: 27, 27
        // and 26 of the 80.
        if (item[at(column, row)] == 0) item[at(column, row)] = kObjectIds[placed++ % 3];
    }
    // Row 18, directly above the ground and below the rows used by the random objects.
    item[at(2, kHeight - 3)] = 45;
    for (int placed = 0; placed < 30;) {
        const int column = rng.Int(10, kWidth - 1);
        // Enemies take turns in the same way, ten of each id, and never share a cell.
        if (monster[at(column, kHeight - 3)] == 0) monster[at(column, kHeight - 3)] = kEnemyIds[placed++ % 3];
    }
    // At 56 pixels a cell this is a 2 by 2 area from column 30, row 16.
    const std::string pipes = R"({"name":"Chui ong","objects":[{"x":1680,"y":896,"width":112,"height":112,)"
                              R"("properties":[{"name":"Level","value":"toi_level11"}]}]})";
    return R"({"width":)" + std::to_string(kWidth) + R"(,"height":)" + std::to_string(kHeight) + R"(,"layers":[)" +
           colliders + "," + pipes + "," + Grid("Map", map) + "," + Grid("Item", item) + "," +
           Grid("Monster", monster) + "]}";
}

// The first call writes the file, replacing an older one; the temporary stream closes it before
// the path is returned.
const std::string& LevelPath() {
    static const std::string path = [] {
        const auto file = std::filesystem::temp_directory_path() / "quillorun_level_bench_level1_1.json";
        std::ofstream(file, std::ios::binary | std::ios::trunc) << MakeLevel();
        return file.string();
    }();
    return path;
}

// Must run on each new engine before the level is loaded into it.
void RegisterTemplates(engine::Engine& engine) {
    auto box = [](engine::GameObject& root) { root.AddComponent<engine::BoxCollider2D>().SetSize({0.5f, 0.5f}); };
    for (const char* field : kObjectFields) engine.templates().Register(game::CatalogueTemplates::PathOf(field), box);
    for (const char* field : kEnemyFields) engine.templates().Register(game::CatalogueTemplates::PathOf(field), box);
}

void BM_BuildLevel(benchmark::State& state) {
    game::Context::isOutPipe = false;
    std::size_t spawned = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto engine = std::make_unique<engine::Engine>();
        RegisterTemplates(*engine);
        // Made anew per iteration, so the map text added below starts from a catalogue without it.
        game::MapAssetManager catalogue = game::MapAssetManager::WithDefaultThemes();
        state.ResumeTiming();

        const std::optional<std::string> text = engine::ReadTextFile(LevelPath());
        // Added under the file name, then loaded by the same name without its extension.
        catalogue.AddTextMap("level1_1.json", *text);
        game::LevelStage stage(*engine, catalogue);
        if (!stage.mapLoader().LoadMap("level1_1")) state.SkipWithError("the level did not build");
        spawned = stage.mapLoader().placements().size();
        benchmark::DoNotOptimize(spawned);

        state.PauseTiming();
        // Tearing down the engine is no part of building a level, so it happens with the timer
        // paused.
        engine.reset();
        state.ResumeTiming();
    }
    state.counters["cells"] = static_cast<double>(spawned);
}
BENCHMARK(BM_BuildLevel)->Unit(benchmark::kMillisecond);

// The document is destroyed at the end of the loop body, so freeing it is timed along with reading
// and parsing.
void BM_BuildLevelBaseline(benchmark::State& state) {
    for (auto _ : state) {
        const std::optional<std::string> text = engine::ReadTextFile(LevelPath());
        nlohmann::json document = nlohmann::json::parse(*text);
        benchmark::DoNotOptimize(document);
    }
}
BENCHMARK(BM_BuildLevelBaseline)->Unit(benchmark::kMillisecond);

}  // namespace
