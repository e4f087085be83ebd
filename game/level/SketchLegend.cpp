/*
 * Holds one table per sketch grid that maps a character to its legend entry. Default fills the
 * tables through Set, and later calls to Set add entries or replace them. Find and EntriesOf read
 * them back, while LayerNamed and NameOf translate between grids and their names in a sketch.
 */
#include "game/level/SketchLegend.h"

#include "game/level/LevelIds.h"

namespace game {
namespace {

// The enum value is the table's index, so a new layer also needs a larger tables_ array.
std::size_t IndexOf(SketchLayer layer) { return static_cast<std::size_t>(layer); }

struct DefaultEntry {
    char c;
    int value;
};

// Tile numbers as the art's tile list numbers them (assets/art/tiles/README.md).
constexpr int kSolidBlock = 10;
constexpr int kDecoration = 14;       // bush (overworld) / hanging chain (underground)
constexpr int kSmallDecoration = 15;  // flower / wall torch

// Characters must differ within one grid, since a later entry replaces an earlier one; the same
// character may serve again in another grid.
constexpr DefaultEntry kItems[] = {
    {'B', 5},  {'?', 7},  {'s', 24}, {'o', 26}, {'F', 31},
    {'V', 32}, {'N', 33}, {'r', 34}, {'C', 36}, {'L', 37},
    {'M', 38}, {'U', 39}, {'h', 40}, {'T', 41}, {'S', LevelIds::kPlayerStart},
    {'H', 46}, {'u', 50}, {'c', 58}, {'K', 62},
    {'A', 43}, {'E', 44}, {'i', 47}, {'q', 48}, {'G', 49}, {'I', 51}, {'g', 52}, {'>', 53},
};

constexpr DefaultEntry kMonsters[] = {
    {'d', LevelIds::kDragon}, {'m', 19}, {'J', 20}, {'p', 21}, {'t', 27}, {'W', 57}, {'f', 63},
    {'w', 28}, {'x', 29},
};

}  // namespace

SketchLegend SketchLegend::Default() {
    SketchLegend legend;
    // The value stays 0 for ground, platforms and pipes, because SketchTiler works out their tiles
    // from the neighbours.
    legend.Set(SketchLayer::Map, '#', {0, TileRule::Ground, true});
    legend.Set(SketchLayer::Map, '=', {0, TileRule::Platform, true});
    legend.Set(SketchLayer::Map, 'X', {kSolidBlock, TileRule::Fixed, true});
    // A pipe's body: solid, drawn as a pipe with its mouth where it opens.
    legend.Set(SketchLayer::Map, 'P', {0, TileRule::Pipe, true});
    legend.Set(SketchLayer::Map, '*', {kDecoration, TileRule::Fixed, false});
    legend.Set(SketchLayer::Map, '!', {kSmallDecoration, TileRule::Fixed, false});
    // Only the value is given, so these entries keep the Fixed rule and are not solid.
    for (const DefaultEntry& entry : kItems) legend.Set(SketchLayer::Item, entry.c, {entry.value});
    // Pits of lava and of water: a surface cell, then deep cells below it.
    legend.Set(SketchLayer::Item, '%', {LevelIds::kLava, TileRule::Fill, false, LevelIds::kLavaDeep});
    legend.Set(SketchLayer::Item, '~', {LevelIds::kWater, TileRule::Fill, false, LevelIds::kWaterDeep});
    for (const DefaultEntry& entry : kMonsters) legend.Set(SketchLayer::Monster, entry.c, {entry.value});
    return legend;
}

void SketchLegend::Set(SketchLayer layer, char c, LegendEntry entry) {
    // An unusable character is ignored without notice. The test also protects the index: usable
    // codes run from 33 to 126, inside the 128 slots, whereas a negative char would become a huge
    // index.
    if (!IsUsable(c)) return;
    tables_[IndexOf(layer)][static_cast<std::size_t>(c)] = entry;
}

const LegendEntry* SketchLegend::Find(SketchLayer layer, char c) const {
    if (!IsUsable(c)) return nullptr;
    const std::optional<LegendEntry>& entry = tables_[IndexOf(layer)][static_cast<std::size_t>(c)];
    // The pointer leads into the legend's own table, so it must not outlive the legend, and a
    // later Set for that character changes what it shows.
    return entry ? &*entry : nullptr;
}

std::vector<std::pair<char, LegendEntry>> SketchLegend::EntriesOf(SketchLayer layer) const {
    std::vector<std::pair<char, LegendEntry>> entries;
    const Table& table = tables_[IndexOf(layer)];
    // Walking the slots in order lists the entries by character code.
    for (std::size_t c = 0; c < table.size(); ++c) {
        if (table[c]) entries.emplace_back(static_cast<char>(c), *table[c]);
    }
    return entries;
}

std::optional<SketchLayer> SketchLegend::LayerNamed(std::string_view name) {
    if (name == "bg") return SketchLayer::Bg;
    if (name == "map") return SketchLayer::Map;
    if (name == "items") return SketchLayer::Item;
    if (name == "monsters") return SketchLayer::Monster;
    return std::nullopt;
}

std::string_view SketchLegend::NameOf(SketchLayer layer) {
    switch (layer) {
        case SketchLayer::Bg:
            return "bg";
        case SketchLayer::Map:
            return "map";
        case SketchLayer::Item:
            return "items";
        case SketchLayer::Monster:
            return "monsters";
    }
    // Reached only by a value outside the enum.
    return "map";
}

}  // namespace game
