/*
 * Reads the text of a level sketch into a LevelSketch, line by line. Parse hands each line with
 * its number to a Parser, which cuts comments, lets a header in brackets choose the section and
 * sends other lines to the reader for that section. The readers write straight into the sketch and
 * report what they cannot take without stopping, so one run can show many mistakes. Whether the
 * grids fit together or a theme exists is not judged here.
 */
#include "game/level/LevelSketch.h"

#include <charconv>
#include <cmath>

#include "game/data/TextRules.h"
#include "platform/engine/DecimalText.h"

namespace game {
namespace {

// None holds before the first header and again after an unknown one, where a line of text gets a
// message instead of landing in an earlier section.
enum class Section { None, Level, Legend, Grid, Pipes, Colliders };

// Also drops a carriage return at the end, so sketches with Windows line ends read the same.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
    return text;
}

std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    for (std::string_view piece : TextRules::Split(text, ' ')) {
        for (std::string_view word : TextRules::Split(piece, '\t')) {
            if (!word.empty()) words.push_back(word);
        }
    }
    return words;
}

// A word of the sketch in quotes, for messages.
std::string Quoted(std::string_view word) {
    std::string quoted(1, '"');
    quoted.append(word);
    quoted += '"';
    return quoted;
}

// Refuses infinity and not-a-number, which could not be turned into whole pixels later.
std::optional<double> ParseDecimal(std::string_view text) {
    const std::optional<double> value = engine::ParseDecimal(text);
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

class Parser final {
public:
    Parser(const std::string& sourceName, engine::JsonErrors& problems, LevelSketch& sketch)
        : sourceName_(sourceName), problems_(problems), sketch_(sketch) {}

    void Line(int number, std::string_view raw) {
        line_ = number;
        // A ';' starts a comment anywhere, also after a grid row.
        const std::string_view text = Trim(raw.substr(0, raw.find(';')));
        // Lines that are blank or hold just a comment add no grid row, so they may stand between
        // rows.
        if (text.empty()) return;
        if (text.front() == '[' && text.back() == ']') return Header(text.substr(1, text.size() - 2));
        switch (section_) {
            case Section::None:
                return Problem("text before the first [section]");
            case Section::Level:
                return LevelLine(text);
            case Section::Legend:
                return LegendLine(text);
            case Section::Grid:
                return GridRow(text);
            case Section::Pipes:
                return PipeLine(text);
            case Section::Colliders:
                return ColliderLine(text);
        }
    }

private:
    void Problem(const std::string& what) {
        problems_.Add(std::string(sourceName_).append(":").append(std::to_string(line_)).append(": ").append(what));
    }

    // Grid names are tried first. Any other header clears gridLayer_, which is thus set exactly
    // while section_ is Grid.
    void Header(std::string_view name) {
        if (const std::optional<SketchLayer> layer = SketchLegend::LayerNamed(name)) return StartGrid(*layer);
        gridLayer_.reset();
        if (name == "level") {
            section_ = Section::Level;
        } else if (name == "legend") {
            section_ = Section::Legend;
        } else if (name == "pipes") {
            section_ = Section::Pipes;
        } else if (name == "colliders") {
            section_ = Section::Colliders;
        } else {
            section_ = Section::None;
            Problem(std::string("unknown section [")
                        .append(name)
                        .append("]; known: level, legend, bg, map, items, monsters, pipes, colliders"));
        }
    }

    void StartGrid(SketchLayer layer) {
        section_ = Section::Grid;
        gridLayer_ = layer;
        std::optional<SketchGrid>& grid = sketch_.grids[static_cast<std::size_t>(layer)];
        // A repeated grid is reported and then starts empty; the rows of the earlier one are
        // dropped.
        if (grid) Problem(std::string("a second [").append(SketchLegend::NameOf(layer)).append("] grid"));
        grid = SketchGrid{};
    }

    void LevelLine(std::string_view text) {
        const std::size_t equals = text.find('=');
        const std::string_view key = Trim(text.substr(0, equals));
        // Without an equals sign the key is the whole text and there is no value, so this test
        // must come before the text behind the sign is taken.
        if (equals == text.npos || (key != "name" && key != "theme")) {
            return Problem("expected name = <map name> or theme = <tile theme>");
        }
        const std::string value(Trim(text.substr(equals + 1)));
        if (key == "theme") {
            sketch_.theme = value;
            // The line is kept because the theme is checked later, by the compiler, whose message
            // has to point here.
            sketch_.themeLine = line_;
            return;
        }
        sketch_.name = value;
    }

    // <grid> <character> <value> [solid]
    void LegendLine(std::string_view text) {
        const std::vector<std::string_view> words = Words(text);
        if (words.size() < 3 || words.size() > 4) return Problem("expected <grid> <character> <value> [solid]");
        const std::optional<SketchLayer> layer = SketchLegend::LayerNamed(words[0]);
        if (!layer) return Problem("unknown grid " + Quoted(words[0]) + "; known: bg, map, items, monsters");
        if (words[1].size() != 1 || !SketchLegend::IsUsable(words[1][0])) {
            return Problem(Quoted(words[1]) +
                           " is not a usable character (one visible ASCII character other "
                           "than '.' and ';')");
        }
        const std::optional<int> value = TextRules::ParseInt32(words[2]);
        // Zero is what an empty cell gets in the compiled layers, so legend values start at 1.
        if (!value || *value < 1) return Problem("the value must be a positive integer, found " + Quoted(words[2]));
        const bool solid = words.size() == 4;
        if (solid && (words[3] != "solid" || *layer != SketchLayer::Map)) {
            return Problem("only a map character can be marked \"solid\"");
        }
        // Goes into the default legend that the sketch starts with. Characters are looked up when
        // the sketch is compiled, so a [legend] placed after the grids works too.
        sketch_.legend.Set(*layer, words[1][0], {*value, TileRule::Fixed, solid});
    }

    void GridRow(std::string_view text) {
        // Both optionals are read unchecked, as StartGrid has filled them before section_ can be
        // Grid. rows and lines must grow together: lines[r] is the sketch line of rows[r].
        SketchGrid& grid = *sketch_.grids[static_cast<std::size_t>(*gridLayer_)];
        grid.rows.emplace_back(text);
        grid.lines.push_back(line_);
    }

    std::optional<int> Cells(std::string_view word, std::string_view what, int least) {
        const std::optional<int> value = TextRules::ParseInt32(word);
        if (!value || *value < least) {
            Problem(std::string(what) + " must be a whole number of cells, at least " + std::to_string(least) +
                    ", found " + Quoted(word));
            return std::nullopt;
        }
        return value;
    }

    // <column> <row> <width> <height> <route code> [horizontal]
    void PipeLine(std::string_view text) {
        const std::vector<std::string_view> words = Words(text);
        if (words.size() < 5 || words.size() > 6) {
            return Problem("expected <column> <row> <width> <height> <route code> [horizontal]");
        }
        if (words.size() == 6 && words[5] != "horizontal") {
            return Problem("expected \"horizontal\" or nothing after the route code");
        }
        const auto column = Cells(words[0], "the column", 0);
        const auto row = Cells(words[1], "the row", 0);
        const auto width = Cells(words[2], "the width", 1);
        const auto height = Cells(words[3], "the height", 1);
        // All four numbers are read before this test, so one line can report several wrong ones.
        // Whether the pipe fits the map is left to the compiler, as the map grid may follow later
        // in the sketch.
        if (!column || !row || !width || !height) return;
        sketch_.pipes.push_back({line_, *column, *row, *width, *height, std::string(words[4]), words.size() == 6});
    }

    // <column>,<row> <column>,<row> <column>,<row> ...
    void ColliderLine(std::string_view text) {
        SketchPolygon polygon{line_, {}};
        for (std::string_view word : Words(text)) {
            const std::vector<std::string_view> parts = TextRules::Split(word, ',');
            // A corner is exactly two numbers around a comma with no blank, since blanks have
            // already split the words: 3.5,2 is column 3.5, row 2, while a lone 2 is refused. One
            // bad corner drops the whole outline.
            const auto x = parts.size() == 2 ? ParseDecimal(parts[0]) : std::nullopt;
            const auto y = parts.size() == 2 ? ParseDecimal(parts[1]) : std::nullopt;
            if (!x || !y) return Problem(Quoted(word) + " is not a corner <column>,<row>");
            polygon.corners.emplace_back(*x, *y);
        }
        // The compiler relies on this when it takes the first corner without asking whether there
        // is one.
        if (polygon.corners.size() < 3) return Problem("an outline needs at least 3 corners");
        sketch_.colliders.push_back(std::move(polygon));
    }

    const std::string& sourceName_;
    engine::JsonErrors& problems_;
    LevelSketch& sketch_;
    Section section_ = Section::None;
    std::optional<SketchLayer> gridLayer_;
    int line_ = 0;
};

}  // namespace

// Returns what could be read even when there were problems, so the caller has to look at problems
// before using the sketch. Lines are counted from 1.
LevelSketch LevelSketch::Parse(std::string_view text, const std::string& sourceName, engine::JsonErrors& problems) {
    LevelSketch sketch;
    Parser parser(sourceName, problems, sketch);
    int number = 0;
    for (const std::string_view line : TextRules::Split(text, '\n')) parser.Line(++number, line);
    return sketch;
}

}  // namespace game
