// What each character of a level sketch's grids stands for, per grid: a fixed value, or a
// tile the compiler picks from the neighbours (ground and platforms), and whether the cell
// is solid. The default legend covers every tile and every id the game places; a sketch's
// [legend] section adds or changes entries.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace game {

enum class SketchLayer { Bg, Map, Item, Monster };

enum class TileRule {
    Fixed,     // the entry's value
    Ground,    // edge, corner or fill of a ground block, from the neighbours
    Platform,  // left end, middle or right end of a floating platform
    Fill,      // a pit fill: the entry's value where the cell above holds no more of the same
               // fill (its surface), `deepValue` below that
    Pipe,      // mouth or body, left or right (top or bottom for a side pipe) of a pipe
};

struct LegendEntry {
    int value = 0;
    TileRule rule = TileRule::Fixed;
    bool solid = false;  // only for the map grid: the cell is part of the level's solid shapes
    int deepValue = 0;   // TileRule::Fill: the value of the cells under the surface
};

class SketchLegend final {
public:
    static constexpr char kEmpty = '.';

    static SketchLegend Default();

    // Characters that can never stand for something: the empty cell and the comment mark.
    static bool IsReserved(char c) { return c == kEmpty || c == ';'; }
    static bool IsUsable(char c) { return c > ' ' && c < 0x7F && !IsReserved(c); }

    void Set(SketchLayer layer, char c, LegendEntry entry);
    // Null for a character with no entry in that grid; the empty cell has none.
    const LegendEntry* Find(SketchLayer layer, char c) const;
    // Every (character, entry) of a grid, for listings.
    std::vector<std::pair<char, LegendEntry>> EntriesOf(SketchLayer layer) const;

    static std::optional<SketchLayer> LayerNamed(std::string_view name);
    static std::string_view NameOf(SketchLayer layer);

private:
    using Table = std::array<std::optional<LegendEntry>, 128>;
    std::array<Table, 4> tables_{};
};

}  // namespace game
