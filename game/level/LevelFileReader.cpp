/*
 * Turns the JSON text of one level into a LevelFile by way of a single-use Reading object. Read
 * parses the text and hands the root to ReadFile, which takes the map size first, then the object
 * layers, the grid layers and the map's own properties. The helpers record a problem and return an
 * empty optional or false instead of stopping, so reading goes on after most faults and one run
 * can report many. Read hands out the level only if the shared problem list is still empty at the
 * end, so a half-filled LevelFile never reaches the caller.
 */
#include "game/level/LevelFileReader.h"

#include "game/level/WorldThemes.h"

#include <cmath>
#include <cstdint>

#include "platform/json/JsonDocument.h"
#include "platform/json/JsonValue.h"

namespace game {
namespace {

using engine::JsonValue;

// Names are compared exactly, case included. A layer called "collider" matches nothing and is
// passed over without a problem.
constexpr std::string_view kColliderLayer = "Collider";
constexpr std::string_view kPipeLayer = "Chui ong";
constexpr std::string_view kRouteProperty = "Level";
constexpr std::string_view kHorizontalProperty = "Ngang";
constexpr std::string_view kThemeProperty = "theme";

// One pass over one file; Read below is its only user.
class Reading final {
public:
    Reading(const std::string& sourceName, engine::JsonErrors& problems)
        : sourceName_(sourceName), problems_(problems) {}

    void ReadFile(const JsonValue& root, LevelFile& level) {
        if (!root.ExpectObject(problems_)) return;
        const std::optional<int> width = ReadSize(root.Get("width"), "\"width\"");
        const std::optional<int> height = ReadSize(root.Get("height"), "\"height\"");
        // A failed size becomes 0 here, which is also a valid size, so later steps must ask
        // sizeKnown_ rather than the numbers.
        level.width = width.value_or(0);
        level.height = height.value_or(0);
        sizeKnown_ = width && height;
        const JsonValue layers = root.Get("layers");
        if (!layers.IsArray()) {
            Problem("\"layers\"", "expected an array of layers, found " + layers.Describe());
            return;
        }
        ReadObjectLayers(layers, level);
        // The cell count check and the cell names in messages use level.width, level.height and
        // sizeKnown_, so all three must be set before this call.
        ReadGridLayers(layers, level);
        ReadMapProperties(root.Get("properties"), level);
    }

private:
    void Problem(const std::string& place, const std::string& what) {
        problems_.Add(sourceName_ + ": " + place + ": " + what);
    }

    static std::string LayerPlace(std::size_t index, std::string_view name) {
        return "layers[" + std::to_string(index) + "] \"" + std::string(name) + "\"";
    }

    // Builds a place such as: layers[2] "Collider", object 3 (id 17). The index is the position in
    // the "objects" array; the id is added only when it is an integer.
    static std::string ObjectPlace(const std::string& layer, std::size_t index, const JsonValue& object) {
        std::string place = layer + ", object " + std::to_string(index);
        if (object.Get("id").IsInt()) place += " (id " + std::to_string(object.Get("id").AsInt(0)) + ")";
        return place;
    }

    // A whole number within 32 bits; says which of the three ways it fails.
    std::optional<int> ReadWhole(const JsonValue& value, const std::string& place) {
        if (value.IsInt()) return value.AsInt(0);
        if (!value.IsNumber()) {
            Problem(place, "expected an integer, found " + value.Describe());
        } else if (const double number = value.AsDouble(0.0); std::trunc(number) != number) {
            Problem(place, "expected an integer, found a fraction (" + value.Describe() + ")");
        } else {
            // Reached for a whole number that IsInt turned down, such as 3000000000, which is
            // above the 32-bit maximum of 2147483647.
            Problem(place, value.Describe() + " does not fit a 32-bit integer");
        }
        return std::nullopt;
    }

    std::optional<double> ReadDecimal(const JsonValue& value, const std::string& place) {
        if (value.IsNumber()) return value.AsDouble(0.0);
        Problem(place, "expected a number, found " + value.Describe());
        return std::nullopt;
    }

    std::optional<int> ReadSize(const JsonValue& value, const std::string& place) {
        const std::optional<int> size = ReadWhole(value, place);
        // Zero passes. Refusing negatives here also keeps the unsigned casts in CheckCellCount and
        // CellPlace from turning -1 into a huge number.
        if (size && *size < 0) {
            Problem(place, "must not be negative, found " + std::to_string(*size));
            return std::nullopt;
        }
        return size;
    }

    // The empty fallback equals none of the layer names it is compared with, so a layer that
    // yields it is skipped silently.
    static std::string NameOf(const JsonValue& layer) { return layer.Get("name").AsString(""); }

    // Step one: solids and pipes, layer by layer in file order, every such layer counting.
    void ReadObjectLayers(const JsonValue& layers, LevelFile& level) {
        for (std::size_t i = 0; i < layers.Size(); ++i) {
            const JsonValue layer = layers[i];
            const std::string name = NameOf(layer);
            if (name == kColliderLayer) ReadColliders(layer, i, level);
            if (name == kPipeLayer) ReadPipes(layer, i, level);
        }
    }

    std::vector<JsonValue> ObjectsOf(const JsonValue& layer, const std::string& place) {
        const JsonValue objects = layer.Get("objects");
        // Recording the problem is enough to reject the file, so the callers get no failure value
        // and simply loop over the elements returned.
        if (!objects.IsArray()) Problem(place + ", \"objects\"", "expected an array, found " + objects.Describe());
        return objects.Elements();
    }

    void ReadColliders(const JsonValue& layer, std::size_t layerIndex, LevelFile& level) {
        const std::string place = LayerPlace(layerIndex, kColliderLayer);
        const std::vector<JsonValue> objects = ObjectsOf(layer, place);
        for (std::size_t i = 0; i < objects.size(); ++i) {
            LevelPolygon polygon{layerIndex, i, {}};
            // A rejected outline is not stored, but the loop goes on so that problems in later
            // objects are reported in the same run.
            if (ReadPolygon(objects[i], ObjectPlace(place, i, objects[i]), polygon)) {
                level.colliders.push_back(std::move(polygon));
            }
        }
    }

    bool ReadPolygon(const JsonValue& object, const std::string& place, LevelPolygon& polygon) {
        if (!object.IsObject()) {
            Problem(place, "expected an object, found " + object.Describe());
            return false;
        }
        // The position is checked before "polygon" is looked at, so an object without an outline
        // still needs whole-number coordinates.
        const std::optional<int> x = ReadWhole(object.Get("x"), place + ", \"x\"");
        const std::optional<int> y = ReadWhole(object.Get("y"), place + ", \"y\"");
        const JsonValue vertices = object.Get("polygon");
        if (!vertices.Exists()) return x && y;  // blocks nothing, but is allowed
        if (!vertices.IsArray()) {
            Problem(place + ", \"polygon\"", "expected an array of points, found " + vertices.Describe());
            return false;
        }
        // Starting from the position's result means that x and y are dereferenced below only when
        // both were read.
        bool ok = x && y;
        for (std::size_t i = 0; i < vertices.Size(); ++i) {
            const std::string at = place + ", polygon[" + std::to_string(i) + "]";
            const std::optional<double> vx = ReadDecimal(vertices[i].Get("x"), at + ".x");
            const std::optional<double> vy = ReadDecimal(vertices[i].Get("y"), at + ".y");
            // After the first failure no more points are stored, but the remaining vertices are
            // still read for their problems.
            if (!vx || !vy || !ok) {
                ok = false;
                continue;
            }
            // Vertices are offsets from the object's position, and the sign of y flips because the
            // file counts downwards. An object at (100, 56) with a vertex at (12, 56) gives the
            // point (1.12, -1.12).
            polygon.points.push_back({static_cast<float>((*x + *vx) / LevelFile::kPixelsPerUnit),
                                      static_cast<float>(-(*y + *vy) / LevelFile::kPixelsPerUnit)});
        }
        return ok;
    }

    void ReadPipes(const JsonValue& layer, std::size_t layerIndex, LevelFile& level) {
        const std::string place = LayerPlace(layerIndex, kPipeLayer);
        const std::vector<JsonValue> objects = ObjectsOf(layer, place);
        for (std::size_t i = 0; i < objects.size(); ++i) {
            LevelPipe pipe;
            pipe.layerIndex = layerIndex;
            pipe.objectIndex = i;
            if (ReadPipe(objects[i], ObjectPlace(place, i, objects[i]), pipe)) level.pipes.push_back(std::move(pipe));
        }
    }

    bool ReadPipe(const JsonValue& object, const std::string& place, LevelPipe& pipe) {
        if (!object.IsObject()) {
            Problem(place, "expected an object, found " + object.Describe());
            return false;
        }
        // Every field and the properties are read before the combined test below, so a pipe with
        // several faults has all of them reported at once.
        const std::optional<double> x = ReadDecimal(object.Get("x"), place + ", \"x\"");
        const std::optional<double> y = ReadDecimal(object.Get("y"), place + ", \"y\"");
        const std::optional<int> width = ReadWhole(object.Get("width"), place + ", \"width\"");
        const std::optional<int> height = ReadWhole(object.Get("height"), place + ", \"height\"");
        const bool propertiesOk = ReadPipeProperties(object.Get("properties"), place, pipe);
        if (!x || !y || !width || !height || !propertiesOk) return false;
        const double w = *width;
        const double h = *height;
        // The file gives the top-left corner, so half the size is added: dividing by 200 halves
        // and converts to units in one step. With x 560, y 280, width 112 and height 56 the centre
        // is (6.16, -3.08) and the size is 1.12 by 0.56.
        pipe.center = {static_cast<float>(*x / 100.0 + w / 200.0), static_cast<float>(-*y / 100.0 - h / 200.0)};
        pipe.size = {static_cast<float>(w / 100.0), static_cast<float>(h / 100.0)};
        // Must follow ReadPipeProperties, which fills routeCode; without a "Level" property the
        // code passed on is still the empty string.
        pipe.route = PipeRoute::FromCode(pipe.routeCode);
        return true;
    }

    // The last "Level" entry gives the route code; the very last entry alone decides
    // whether the pipe is horizontal. A pipe without properties is a vertical exit that no
    // arrival matches.
    bool ReadPipeProperties(const JsonValue& properties, const std::string& place, LevelPipe& pipe) {
        if (!properties.Exists()) return true;
        if (!properties.IsArray()) {
            Problem(place + ", \"properties\"", "expected an array, found " + properties.Describe());
            return false;
        }
        bool ok = true;
        for (std::size_t i = 0; i < properties.Size(); ++i) {
            const std::string at = place + ", properties[" + std::to_string(i) + "]";
            const std::optional<std::string> name = OptionalString(properties[i].Get("name"), at + ".name");
            if (!name) {
                ok = false;
                continue;
            }
            if (*name == kRouteProperty) {
                // An entry with no "value" yields an empty code and still sets hasRouteCode,
                // whereas a value that is not a string makes the whole pipe fail.
                const std::optional<std::string> code = OptionalString(properties[i].Get("value"), at + ".value");
                ok = ok && code.has_value();
                pipe.routeCode = code.value_or("");
                pipe.hasRouteCode = true;
            }
            // Assigned on each named entry, not only on a match, so a later entry undoes an
            // earlier one. "Level" then "Ngang" gives a horizontal pipe; "Ngang" then "Level"
            // gives a vertical one.
            pipe.isHorizontal = *name == kHorizontalProperty;
            pipe.lastPropertyName = *name;
        }
        return ok;
    }

    // The map's own custom properties; only "theme" is read, a theme of the world table.
    void ReadMapProperties(const JsonValue& properties, LevelFile& level) {
        if (!properties.Exists()) return;
        if (!properties.IsArray()) {
            Problem("\"properties\"", "expected an array, found " + properties.Describe());
            return;
        }
        for (std::size_t i = 0; i < properties.Size(); ++i) {
            const std::string at = "properties[" + std::to_string(i) + "]";
            const std::optional<std::string> name = OptionalString(properties[i].Get("name"), at + ".name");
            // An empty optional also compares unequal to the theme name, so an entry whose name
            // was just reported as a problem is skipped here too.
            if (name != kThemeProperty) continue;
            const std::optional<std::string> theme = OptionalString(properties[i].Get("value"), at + ".value");
            if (!theme) continue;
            if (!WorldThemes::IsTheme(*theme)) {
                Problem(at + ".value", "\"" + *theme + "\" is not a tile theme; known: " + KnownThemes());
                continue;
            }
            // With several accepted "theme" entries the last one wins.
            level.theme = *theme;
        }
    }

    static std::string KnownThemes() {
        std::string known;
        for (const std::string_view theme : WorldThemes::AllThemes()) {
            if (!known.empty()) known += ", ";
            known += theme;
        }
        return known;
    }

    // A missing text counts as empty; a present one must be a string.
    std::optional<std::string> OptionalString(const JsonValue& value, const std::string& place) {
        if (!value.Exists()) return std::string();
        if (value.IsString()) return value.AsString("");
        Problem(place, "expected a string, found " + value.Describe());
        return std::nullopt;
    }

    // Step two: of each grid layer name only the last layer counts.
    void ReadGridLayers(const JsonValue& layers, LevelFile& level) {
        // Pairs each layer name with the LevelFile field it fills, so one loop serves all four
        // grids. A name with no matching layer leaves its field empty, which is not a problem.
        const std::pair<std::string_view, std::optional<LevelGridLayer>*> grids[] = {
            {"bg", &level.bg}, {"Map", &level.map}, {"Item", &level.item}, {"Monster", &level.monster}};
        for (const auto& [name, target] : grids) {
            // Counts down from the last layer. The test comes before the decrement, so the
            // unsigned index ends cleanly after 0 and an empty array gives no rounds.
            for (std::size_t i = layers.Size(); i-- > 0;) {
                // The search ends at the first match from the back, so earlier layers of the same
                // name are not read or checked. If that last layer is faulty, there is no fallback
                // to an earlier one.
                if (NameOf(layers[i]) != name) continue;
                *target = ReadGrid(layers[i], i, name, level);
                break;
            }
        }
    }

    std::optional<LevelGridLayer> ReadGrid(const JsonValue& layer, std::size_t layerIndex, std::string_view name,
                                           const LevelFile& level) {
        const std::string place = LayerPlace(layerIndex, name);
        const JsonValue data = layer.Get("data");
        if (!data.IsArray()) {
            Problem(place + ", \"data\"", "expected an array of cell values, found " + data.Describe());
            return std::nullopt;
        }
        // A wrong count does not end the read: the cells are still checked, so both kinds of
        // problem appear in one run.
        bool ok = CheckCellCount(data.Size(), place, level);
        LevelGridLayer grid{layerIndex, {}};
        // Grids are large: read them in one pass and name only the cells that are wrong.
        std::vector<std::size_t> wrong;
        grid.data = data.IntElements(wrong);
        // Called only for the message it records; the returned value is not needed.
        for (std::size_t i : wrong) ReadWhole(data[i], CellPlace(place, i, level));
        if (!ok || !wrong.empty()) return std::nullopt;
        return grid;
    }

    bool CheckCellCount(std::size_t count, const std::string& place, const LevelFile& level) {
        // No message is added here because ReadSize has already recorded why the size is unknown.
        if (!sizeKnown_) return false;
        // Multiplied in 64 bits, since two valid sizes can exceed an int: 100000 x 100000 is
        // 10000000000.
        const auto expected = static_cast<std::uint64_t>(level.width) * static_cast<std::uint64_t>(level.height);
        if (count == expected) return true;
        Problem(place + ", \"data\"", "has " + std::to_string(count) +
                                          " entries, expected width x height = " + std::to_string(level.width) + " x " +
                                          std::to_string(level.height) + " = " + std::to_string(expected));
        return false;
    }

    std::string CellPlace(const std::string& place, std::size_t index, const LevelFile& level) const {
        std::string at = place + ", ";
        // The width test prevents a division by zero. With a width of 10, index 23 becomes cell
        // (3, 2), column first; without a usable width only the data index is named.
        if (sizeKnown_ && level.width > 0) {
            const auto width = static_cast<std::size_t>(level.width);
            at += "cell (" + std::to_string(index % width) + ", " + std::to_string(index / width) + ") ";
        }
        return at + "data[" + std::to_string(index) + "]";
    }

    // Both references point to objects owned by Read or its caller, which outlive the temporary
    // Reading.
    const std::string& sourceName_;
    engine::JsonErrors& problems_;
    bool sizeKnown_ = false;
};

}  // namespace

LevelReadResult LevelFileReader::Read(std::string_view text, const std::string& sourceName) {
    LevelReadResult result;
    const engine::JsonDocument::ParseResult parsed = engine::JsonDocument::Parse(text, sourceName);
    // Text that does not parse has no root to walk, so the parse error is the only problem
    // reported.
    if (!parsed.Ok()) {
        result.problems.Add(parsed.Error().Text());
        return result;
    }
    LevelFile level;
    Reading(sourceName, result.problems).ReadFile(parsed.Document().Root(), level);
    // Any recorded problem, whichever helper added it, leaves result.level empty and makes Ok()
    // false.
    if (result.problems.Empty()) result.level = std::move(level);
    return result;
}

}  // namespace game
