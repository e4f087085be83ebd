/*
 * Turns the text of a level sketch into the JSON of a tiled map. Compile parses the sketch,
 * settles the map name and runs a Compilation, which measures the grids and then fills a TiledMap
 * step by step: tile layers, solid outlines, pipes, theme and art. The steps share the size of the
 * map and the table of solid cells, so their order matters. Problems from parsing and compiling go
 * into one list, and a single entry there is enough to withhold the JSON.
 */
#include "game/level/LevelSketchCompiler.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>

#include "game/data/WorldId.h"
#include "game/level/LevelFile.h"
#include "game/level/LevelIds.h"
#include "game/level/LevelSketch.h"
#include "game/level/SketchTiler.h"
#include "game/level/SolidRectangles.h"
#include "game/level/TiledMap.h"
#include "game/level/TiledMapWriter.h"
#include "game/level/TilesetManager.h"
#include "game/level/WorldThemes.h"

namespace game {
namespace {

constexpr int kCell = LevelFile::kCellPixels;

// The art the editor shows for object ids above the theme's tiles.
struct ObjectArt {
    int value;
    const char* image;
};
constexpr ObjectArt kObjectArt[] = {
    {26, "items/coin.svg"},          {36, "blocks/brick.svg"},        {37, "blocks/brick.svg"},
    {38, "blocks/question_box.svg"}, {39, "blocks/question_box.svg"}, {43, "blocks/question_box.svg"},
    {44, "blocks/question_box.svg"}, {49, "blocks/brick.svg"},        {51, "blocks/brick.svg"},
    {52, "items/gift.svg"},          {53, "platforms/platform.svg"},  {54, "hazards/lava_top.svg"},
    {55, "hazards/lava.svg"},        {56, "hazards/water_top.svg"},   {59, "hazards/water.svg"},
};

std::string Symbol(char c) {
    std::string quoted(1, '\'');
    quoted += c;
    quoted += '\'';
    return quoted;
}

// The file's layer names differ from the sketch's: [items] becomes Item and [monsters] becomes
// Monster.
const char* GridNameInFile(SketchLayer layer) {
    switch (layer) {
        case SketchLayer::Bg:
            return "bg";
        case SketchLayer::Map:
            return "Map";
        case SketchLayer::Item:
            return "Item";
        case SketchLayer::Monster:
            return "Monster";
    }
    return "Map";
}

class Compilation final {
public:
    Compilation(const LevelSketch& sketch, const std::string& sourceName, engine::JsonErrors& problems)
        : sketch_(sketch), sourceName_(sourceName), problems_(problems) {}

    // A bad map name is reported without stopping, so the same run can show other mistakes too. A
    // bad shape does stop it, because the later steps index cells by width_ and height_. AddGrids
    // must come before AddColliders, which reads solid_, and AddTheme before AddArt, which reads
    // themeProperty.
    std::optional<TiledMap> Run(const std::string& mapName, const SketchOptions& options) {
        if (!WorldId::IsMapName(mapName)) {
            Problem(0, 0,
                    "the map name \"" + mapName +
                        "\" is not \"level\" followed by a world id (1_1 .. 8_4, or a "
                        "bonus area such as 11); set it with name = ... in [level] or through the file name");
        }
        if (!MeasureGrids()) return std::nullopt;
        TiledMap map;
        map.width = width_;
        map.height = height_;
        AddGrids(map);
        AddColliders(map);
        AddPipes(map);
        AddTheme(map);
        AddArt(map, mapName, options);
        // The list may already hold the parser's messages, so a slip found there also ends in no
        // map.
        if (!problems_.Empty()) return std::nullopt;
        return map;
    }

private:
    // A line or column of 0 means none and is left out, which gives level1_1.txt:12:8: or just
    // level1_1.txt: in front of the message.
    void Problem(int line, int column, const std::string& what) {
        std::string place = sourceName_;
        if (line > 0) place.append(":").append(std::to_string(line));
        if (column > 0) place.append(":").append(std::to_string(column));
        problems_.Add(place + ": " + what);
    }

    // Every grid must have the map grid's shape.
    bool MeasureGrids() {
        const std::optional<SketchGrid>& map = sketch_.Grid(SketchLayer::Map);
        if (!map || map->rows.empty()) {
            Problem(0, 0, "the sketch has no [map] grid");
            return false;
        }
        width_ = static_cast<int>(map->rows.front().size());
        height_ = static_cast<int>(map->rows.size());
        bool ok = true;
        for (std::size_t i = 0; i < sketch_.grids.size(); ++i) {
            // CheckShape stands before ok so that the && cannot skip it and each grid gets its
            // messages. The map grid is checked too, against its own first row.
            if (sketch_.grids[i]) ok = CheckShape(static_cast<SketchLayer>(i), *sketch_.grids[i]) && ok;
        }
        return ok;
    }

    bool CheckShape(SketchLayer layer, const SketchGrid& grid) {
        const std::string name = std::string("[").append(SketchLegend::NameOf(layer)).append("]");
        bool ok = true;
        if (static_cast<int>(grid.rows.size()) != height_) {
            // A grid with a header but no rows has no line to point at.
            Problem(grid.lines.empty() ? 0 : grid.lines.front(), 0,
                    name + " has " + std::to_string(grid.rows.size()) + " rows, the map " + std::to_string(height_));
            ok = false;
        }
        for (std::size_t r = 0; r < grid.rows.size(); ++r) {
            if (static_cast<int>(grid.rows[r].size()) == width_) continue;
            Problem(grid.lines[r], 0,
                    name + " row " + std::to_string(r) + " has " + std::to_string(grid.rows[r].size()) +
                        " cells, the first row of [map] " + std::to_string(width_));
            ok = false;
        }
        return ok;
    }

    std::size_t CellCount() const { return static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_); }

    // The legend entry of every cell of a grid; null for empty cells and (reported) unknown
    // characters.
    std::vector<const LegendEntry*> Resolve(SketchLayer layer) {
        // Cell (c, r) is at r * width_ + c throughout this class: with a width of 20, column 7 of
        // row 2 is cell 47. The results point into the sketch's legend, so equal pointers mean the
        // same entry, which FillValues uses.
        std::vector<const LegendEntry*> cells(CellCount(), nullptr);
        const std::optional<SketchGrid>& grid = sketch_.Grid(layer);
        if (!grid) return cells;
        for (int r = 0; r < height_; ++r) {
            const std::string& row = grid->rows[static_cast<std::size_t>(r)];
            for (int c = 0; c < width_; ++c) {
                const char symbol = row[static_cast<std::size_t>(c)];
                if (symbol == SketchLegend::kEmpty) continue;
                const LegendEntry* entry = sketch_.legend.Find(layer, symbol);
                if (entry == nullptr) {
                    Problem(
                        grid->lines[static_cast<std::size_t>(r)], c + 1,
                        Symbol(symbol) + " is not in the legend of [" + std::string(SketchLegend::NameOf(layer)) + "]");
                }
                cells[static_cast<std::size_t>(r * width_ + c)] = entry;
            }
        }
        return cells;
    }

    static std::vector<int> ValuesOf(const std::vector<const LegendEntry*>& cells) {
        std::vector<int> values(cells.size(), 0);
        for (std::size_t i = 0; i < cells.size(); ++i) values[i] = cells[i] ? cells[i]->value : 0;
        return values;
    }

    // As ValuesOf, with each pit fill's deep value under the first cell of it in a column.
    std::vector<int> FillValues(const std::vector<const LegendEntry*>& cells) const {
        std::vector<int> values = ValuesOf(cells);
        const auto width = static_cast<std::size_t>(width_);
        // Starts at the second row, as the first has nothing above it. The cell above is compared
        // by entry and not by its value, which may have been replaced already, so three equal fill
        // cells in a column become value, deepValue, deepValue.
        for (std::size_t i = width; i < cells.size(); ++i) {
            if (cells[i] != nullptr && cells[i]->rule == TileRule::Fill && cells[i - width] == cells[i]) {
                values[i] = cells[i]->deepValue;
            }
        }
        return values;
    }

    // The cells inside the rectangles of the pipes the hero passes sideways.
    std::vector<bool> SidePipeCells() const {
        std::vector<bool> cells(CellCount(), false);
        for (const SketchPipe& pipe : sketch_.pipes) {
            if (!pipe.horizontal) continue;
            // Clipped to the map because a pipe that reaches past it is reported later, in
            // AddPipes: one at column 18 and 4 wide marks columns 18 and 19 of a map 20 wide.
            for (int r = std::max(pipe.row, 0); r < std::min(pipe.row + pipe.height, height_); ++r) {
                for (int c = std::max(pipe.column, 0); c < std::min(pipe.column + pipe.width, width_); ++c) {
                    cells[static_cast<std::size_t>(r * width_ + c)] = true;
                }
            }
        }
        return cells;
    }

    void AddGrids(TiledMap& map) {
        // Resolved once and used for both solid_ and the tiles, as a second Resolve would report
        // unknown characters again.
        const std::vector<const LegendEntry*> mapCells = Resolve(SketchLayer::Map);
        solid_.assign(CellCount(), false);
        for (std::size_t i = 0; i < mapCells.size(); ++i) solid_[i] = mapCells[i] != nullptr && mapCells[i]->solid;
        // Layers are added in the order bg, Map, Item, Monster. A grid the sketch lacks gets no
        // layer, apart from the map, which MeasureGrids requires.
        if (sketch_.Grid(SketchLayer::Bg)) map.tileLayers.push_back({"bg", ValuesOf(Resolve(SketchLayer::Bg))});
        map.tileLayers.push_back({"Map", SketchTiler::MapValues(mapCells, width_, height_, SidePipeCells())});
        for (const SketchLayer layer : {SketchLayer::Item, SketchLayer::Monster}) {
            if (!sketch_.Grid(layer)) continue;
            const std::vector<const LegendEntry*> cells = Resolve(layer);
            CheckNotInsideSolid(layer, cells);
            map.tileLayers.push_back({GridNameInFile(layer), FillValues(cells)});
        }
    }

    // An object or enemy placed in solid ground is a slip of the pen: it would be stuck.
    void CheckNotInsideSolid(SketchLayer layer, const std::vector<const LegendEntry*>& cells) {
        // The caller has checked that this grid exists.
        const SketchGrid& grid = *sketch_.Grid(layer);
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (cells[i] == nullptr || !solid_[i]) continue;
            const auto width = static_cast<std::size_t>(width_);
            // Goes back from index to place: cell 47 of a map 20 wide is row 2, column 7, reported
            // as column 8 because messages count from 1.
            Problem(grid.lines[i / width], static_cast<int>(i % width) + 1,
                    Symbol(grid.rows[i / width][i % width]) + " of [" + std::string(SketchLegend::NameOf(layer)) +
                        "] sits in a solid cell of [map]");
        }
    }

    void AddColliders(TiledMap& map) {
        // The corners are relative to the rectangle's top-left one and run clockwise on the
        // screen. Outlines from [colliders] follow the rectangles and do not enter solid_, so
        // CheckNotInsideSolid takes no notice of them.
        for (const CellRectangle& box : SolidRectangles::Cover(solid_, width_, height_)) {
            const double w = box.width * kCell;
            const double h = box.height * kCell;
            map.colliders.push_back({box.column * kCell, box.row * kCell, {{0.0, 0.0}, {w, 0.0}, {w, h}, {0.0, h}}});
        }
        for (const SketchPolygon& outline : sketch_.colliders) map.colliders.push_back(OutlineInPixels(outline));
    }

    // The origin is the first corner cut to whole pixels, as the file format wants.
    static TiledPolygon OutlineInPixels(const SketchPolygon& outline) {
        // Needs at least one corner, which the parser ensures by asking for three.
        const double firstX = outline.corners.front().first * kCell;
        const double firstY = outline.corners.front().second * kCell;
        // Floor rather than a cast keeps the first point's offset from being negative: a first
        // corner at pixel 50.5 gives origin 50 and offset 0.5, one at -0.5 gives origin -1 and
        // offset 0.5.
        TiledPolygon polygon{static_cast<int>(std::floor(firstX)), static_cast<int>(std::floor(firstY)), {}};
        for (const auto& [column, row] : outline.corners) {
            polygon.points.emplace_back(column * kCell - polygon.x, row * kCell - polygon.y);
        }
        return polygon;
    }

    void AddPipes(TiledMap& map) {
        for (const SketchPipe& pipe : sketch_.pipes) {
            // The pipe is still added after the message, and Run then discards the map. A negative
            // column or row cannot occur here, as the parser refuses them.
            if (pipe.column + pipe.width > width_ || pipe.row + pipe.height > height_) {
                Problem(pipe.line, 0,
                        "the pipe reaches past the map's " + std::to_string(width_) + " x " + std::to_string(height_) +
                            " cells");
            }
            TiledRectangle rectangle{static_cast<double>(pipe.column * kCell),
                                     static_cast<double>(pipe.row * kCell),
                                     pipe.width * kCell,
                                     pipe.height * kCell,
                                     {{"Level", pipe.routeCode}}};
            // The game takes a pipe as horizontal when its last property is "Ngang".
            if (pipe.horizontal) rectangle.properties.emplace_back("Ngang", "true");
            map.pipes.push_back(std::move(rectangle));
        }
    }

    // A theme named in [level] must be one of the world table's.
    void AddTheme(TiledMap& map) {
        // themeProperty stays empty here, upon which AddArt takes the theme that belongs to the
        // map name.
        if (sketch_.theme.empty()) return;
        if (!WorldThemes::IsTheme(sketch_.theme)) {
            std::string known;
            for (const std::string_view theme : WorldThemes::AllThemes()) known.append(known.empty() ? "" : ", ").append(theme);
            Problem(sketch_.themeLine, 0, "\"" + sketch_.theme + "\" is not a tile theme; known: " + known);
            return;
        }
        map.themeProperty = sketch_.theme;
    }

    static void AddArt(TiledMap& map, const std::string& mapName, const SketchOptions& options) {
        const std::string theme(map.themeProperty.empty() ? WorldThemes::ThemeOf(mapName) : map.themeProperty);
        const TilesetManager tileset = TilesetManager::ForTheme(theme);
        map.themeName = theme;
        // Tile values start at 1, since 0 stands for an empty cell: listSprite[0] gets value 1.
        for (std::size_t i = 0; i < tileset.listSprite.size(); ++i) {
            map.themeTiles.push_back(
                {static_cast<int>(i) + 1, options.artFolder + "/" + tileset.listSprite[i] + ".svg"});
        }
        for (const ObjectArt& art : kObjectArt) {
            map.objectTiles.push_back({art.value, options.artFolder + "/" + art.image});
        }
        // Raises lastObjectValue to the highest id of both tables, including ids that have no
        // picture in kObjectArt.
        for (const auto& table : {LevelIds::ItemTable(), LevelIds::MonsterTable()}) {
            for (const LevelIdEntry& entry : table) map.lastObjectValue = std::max(map.lastObjectValue, entry.id);
        }
    }

    const LevelSketch& sketch_;
    const std::string& sourceName_;
    engine::JsonErrors& problems_;
    int width_ = 0;
    int height_ = 0;
    // One flag per cell, filled by AddGrids from the map's legend entries.
    std::vector<bool> solid_;
};

}  // namespace

SketchCompileResult LevelSketchCompiler::Compile(std::string_view sketchText, const std::string& sourceName,
                                                 const SketchOptions& options) {
    SketchCompileResult result;
    const LevelSketch sketch = LevelSketch::Parse(sketchText, sourceName, result.problems);
    // Without a name in the sketch the file name serves: levels/level1_1.txt gives level1_1. The
    // name is set even when compiling fails.
    result.mapName = sketch.name.empty() ? std::filesystem::path(sourceName).stem().string() : sketch.name;
    const std::optional<TiledMap> map = Compilation(sketch, sourceName, result.problems).Run(result.mapName, options);
    // The JSON is written just when no problem was found at all; otherwise json keeps its default
    // and problems says why.
    if (map && result.problems.Empty()) result.json = TiledMapWriter::Write(*map);
    return result;
}

}  // namespace game
