/*
 * Turns a TiledMap into the JSON text of a tile map. Write emits the members of the root object in
 * order and leaves the layers, objects and tilesets to the helpers, which all append to the same
 * JsonWriter. One Ids value passes by reference through the layer helpers, so numbering runs on
 * across the whole file. Each helper closes the objects and arrays it opens, and the nesting
 * depends on that.
 */
#include "game/level/TiledMapWriter.h"

#include <algorithm>

#include "game/level/JsonWriter.h"
#include "game/level/LevelFile.h"

namespace game {
namespace {

using Layout = JsonWriter::Layout;

// Ids shared by layers and objects across the file, as the editor numbers them.
struct Ids {
    // Each counter holds the next free id, so after the last layer it is also the value the file's
    // header members need.
    int nextLayer = 1;
    int nextObject = 1;
};

// Writes members into the object the caller has already opened, and leaves closing it to the
// caller.
void WriteLayerCommon(JsonWriter& out, int id, const std::string& name, const char* type) {
    out.Member("id", id);
    out.Member("name", name);
    out.Member("opacity", 1);
    out.Member("type", type);
    out.Member("visible", true);
    out.Member("x", 0);
    out.Member("y", 0);
}

void WriteTileLayer(JsonWriter& out, const TiledMap& map, const TiledTileLayer& layer, Ids& ids) {
    out.BeginObject();
    out.Key("data");
    // The row length is the map's width, so data must be row-major with that width.
    out.IntRows(layer.data, static_cast<std::size_t>(map.width));
    out.Member("height", map.height);
    out.Member("width", map.width);
    WriteLayerCommon(out, ids.nextLayer++, layer.name, "tilelayer");
    out.EndObject();
}

void WriteObjectCommon(JsonWriter& out, int id, double x, double y, int width, int height) {
    out.Member("id", id);
    out.Member("name", "");
    out.Member("type", "");
    out.Member("rotation", 0);
    out.Member("visible", true);
    out.Key("x");
    out.Number(x);
    out.Key("y");
    out.Number(y);
    out.Member("width", width);
    out.Member("height", height);
}

void WritePolygon(JsonWriter& out, const TiledPolygon& polygon, Ids& ids) {
    out.BeginObject(Layout::Inline);
    // A polygon's shape lies in its points alone, as offsets from x and y; its width and height
    // are written as 0.
    WriteObjectCommon(out, ids.nextObject++, polygon.x, polygon.y, 0, 0);
    out.Key("polygon");
    out.BeginArray();
    for (const auto& [x, y] : polygon.points) {
        out.BeginObject();
        out.Key("x");
        out.Number(x);
        out.Key("y");
        out.Number(y);
        out.EndObject();
    }
    out.EndArray();
    out.EndObject();
}

void WriteRectangle(JsonWriter& out, const TiledRectangle& rectangle, Ids& ids) {
    out.BeginObject(Layout::Inline);
    WriteObjectCommon(out, ids.nextObject++, rectangle.x, rectangle.y, rectangle.width, rectangle.height);
    out.Key("properties");
    out.BeginArray();
    // The properties keep their order in the vector, and all are typed as strings. A rectangle
    // without properties still gets an empty array.
    for (const auto& [name, value] : rectangle.properties) {
        out.BeginObject();
        out.Member("name", name);
        out.Member("type", "string");
        out.Member("value", value);
        out.EndObject();
    }
    out.EndArray();
    out.EndObject();
}

// Wraps a list of objects of one kind in an object layer. The layer takes its id first, then
// writeOne is called for each object and draws that object's id from the same Ids; WritePolygon
// and WriteRectangle fit this signature.
template <typename Object, typename WriteOne>
void WriteObjectLayer(JsonWriter& out, const char* name, const std::vector<Object>& objects, Ids& ids,
                      WriteOne writeOne) {
    out.BeginObject();
    out.Member("draworder", "topdown");
    WriteLayerCommon(out, ids.nextLayer++, name, "objectgroup");
    out.Key("objects");
    out.BeginArray();
    for (const Object& object : objects) writeOne(out, object, ids);
    out.EndArray();
    out.EndObject();
}

// An image-collection tileset: each tile is its own picture, so the editor shows the
// game's art (SVG) without a tile sheet.
void WriteTileset(JsonWriter& out, const std::string& name, int firstGid, const std::vector<TiledTileImage>& tiles,
                  int tileCount) {
    out.BeginObject();
    // An image collection has no sheet to divide, so it has 0 columns, and each tile below names
    // its own picture and size.
    out.Member("columns", 0);
    out.Member("firstgid", firstGid);
    out.Key("grid");
    out.BeginObject(Layout::Inline);
    out.Member("height", 1);
    out.Member("orientation", "orthogonal");
    out.Member("width", 1);
    out.EndObject();
    out.Member("margin", 0);
    out.Member("name", name);
    out.Member("spacing", 0);
    out.Member("tilecount", tileCount);
    out.Member("tileheight", LevelFile::kCellPixels);
    out.Member("tilewidth", LevelFile::kCellPixels);
    out.Key("tiles");
    out.BeginArray();
    for (const TiledTileImage& tile : tiles) {
        out.BeginObject(Layout::Inline);
        // Tile ids are local to the tileset, and a reader adds firstgid to get the value used in
        // the layers. With firstgid 17, value 50 is written as id 33. A value below firstGid would
        // give a negative id.
        out.Member("id", tile.value - firstGid);
        out.Member("image", tile.image);
        out.Member("imageheight", LevelFile::kCellPixels);
        out.Member("imagewidth", LevelFile::kCellPixels);
        out.EndObject();
    }
    out.EndArray();
    out.EndObject();
}

// Gives the highest tile value, but never less than `otherwise`, which is also the result for an
// empty list.
int LastValue(const std::vector<TiledTileImage>& tiles, int otherwise) {
    int last = otherwise;
    for (const TiledTileImage& tile : tiles) last = std::max(last, tile.value);
    return last;
}

void WriteTilesets(JsonWriter& out, const TiledMap& map) {
    const int themeEnd = LastValue(map.themeTiles, 0);
    out.Key("tilesets");
    out.BeginArray();
    WriteTileset(out, map.themeName, 1, map.themeTiles, themeEnd);
    if (!map.objectTiles.empty()) {
        // Object values begin right after the theme's, so the two ranges do not overlap. With
        // theme tiles up to 16, a highest object picture of 58 and lastObjectValue 63, the tileset
        // starts at 17 and its count is 63 - 17 + 1 = 47. The count covers the whole range,
        // including values without a picture.
        const int first = themeEnd + 1;
        const int last = std::max(LastValue(map.objectTiles, first), map.lastObjectValue);
        WriteTileset(out, "objects", first, map.objectTiles, last - first + 1);
    }
    out.EndArray();
}

// A custom property of the map, as the editor keeps them.
void WriteThemeProperty(JsonWriter& out, const std::string& theme) {
    // Writes the whole "properties" member of the map, so a second custom property would have to
    // join this array rather than open another.
    out.Key("properties");
    out.BeginArray();
    out.BeginObject(Layout::Inline);
    out.Member("name", "theme");
    out.Member("type", "string");
    out.Member("value", theme);
    out.EndObject();
    out.EndArray();
}

}  // namespace

std::string TiledMapWriter::Write(const TiledMap& map) {
    JsonWriter out;
    Ids ids;
    out.BeginObject();
    out.Member("compressionlevel", -1);
    out.Member("height", map.height);
    out.Member("infinite", false);
    out.Key("layers");
    out.BeginArray();
    for (const TiledTileLayer& layer : map.tileLayers) WriteTileLayer(out, map, layer, ids);
    // The collider layer is written even when it is empty, while the pipe layer appears only if
    // the map has pipes.
    WriteObjectLayer(out, kColliderLayer, map.colliders, ids, WritePolygon);
    if (!map.pipes.empty()) WriteObjectLayer(out, kPipeLayer, map.pipes, ids, WriteRectangle);
    out.EndArray();
    // These two must follow the layers, when the counters have their final values. Four grid
    // layers, the colliders and the pipes take layer ids 1 to 6 and leave 7; three polygons and
    // two pipes leave object id 6.
    out.Member("nextlayerid", ids.nextLayer);
    out.Member("nextobjectid", ids.nextObject);
    out.Member("orientation", "orthogonal");
    // A map that asks for no theme gets no "properties" member at all.
    if (!map.themeProperty.empty()) WriteThemeProperty(out, map.themeProperty);
    out.Member("renderorder", "right-down");
    out.Member("tiledversion", "1.8.2");
    out.Member("tileheight", LevelFile::kCellPixels);
    WriteTilesets(out, map);
    out.Member("tilewidth", LevelFile::kCellPixels);
    out.Member("type", "map");
    out.Member("version", "1.8");
    out.Member("width", map.width);
    out.EndObject();
    // The text is taken only after the root object is closed, so it is a complete document.
    return out.Take();
}

}  // namespace game
