/*
 * Writes the state of a MapLoader as one JSON object, from the builder's position and boundaries
 * down to single cells and pipes. It only reads the loader's fields and its placement and pipe
 * records, so a loader that has built nothing still gives a complete document with empty lists.
 * The helpers that take the writer each add one key with its value, so the order of the calls is
 * the order of the output.
 */
#include "game/level/MapDump.h"

#include <cmath>

#include "game/camera/CameraBoundaries.h"
#include "game/level/JsonWriter.h"
#include "game/level/MapLoader.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/GameObject.h"

namespace game {
namespace {

// Floats are printed as the nearest short decimal, so 6.5f - 4 * 0.56f reads 8.74.
double Round(float value) { return std::round(static_cast<double>(value) * 1e5) / 1e5; }

void Point(JsonWriter& out, std::string_view key, engine::Vector3 value) {
    out.Key(key);
    out.BeginArray(JsonWriter::Layout::Inline);
    out.Number(Round(value.x));
    out.Number(Round(value.y));
    out.Number(Round(value.z));
    out.EndArray();
}

void Number(JsonWriter& out, std::string_view key, float value) {
    out.Key(key);
    out.Number(Round(value));
}

void Boundaries(JsonWriter& out, const MapLoader& loader) {
    out.Key("cameraBoundaries");
    out.BeginObject(JsonWriter::Layout::Inline);
    // Without camera boundaries the key stays, with an empty object. The left value is the current
    // one, which the loader may already have moved along with the view.
    if (const CameraBoundaries* bounds = loader.cameraBoundaries) {
        Number(out, "left", bounds->Left);
        Number(out, "right", bounds->Right);
        Number(out, "bottom", bounds->Bottom);
        Number(out, "top", bounds->Top);
    }
    out.EndObject();
}

// Goes through all placements once per kind, so each list keeps the build order: row by row, with
// rising columns inside a row.
void Placements(JsonWriter& out, const MapLoader& loader, MapPlacement::Kind kind, std::string_view key) {
    out.Key(key);
    out.BeginArray();
    for (const MapPlacement& placement : loader.placements()) {
        if (placement.kind != kind) continue;
        out.BeginObject(JsonWriter::Layout::Inline);
        out.Member("cell", std::to_string(placement.column) + "," + std::to_string(placement.row));
        out.Member("id", placement.id);
        // For a tile this is the sprite name, empty when the theme has none for the id; for the
        // other kinds it is the name of the template field.
        out.Member(kind == MapPlacement::Kind::Tile ? "sprite" : "template", placement.templateName);
        if (!placement.spawned) out.Member("status", "template missing");
        Point(out, "position", placement.position);
        out.EndObject();
    }
    out.EndArray();
}

void Pipes(JsonWriter& out, const MapLoader& loader) {
    out.Key("pipes");
    out.BeginArray();
    for (const MapPipe& pipe : loader.listPipe) {
        out.BeginObject(JsonWriter::Layout::Inline);
        out.Member("role", pipe.isComeIn ? "entry" : "exit");
        // An exit's text is the key that SetPlayerPipePos compares with Context::pipeString to
        // find where the hero comes out.
        out.Member(pipe.isComeIn ? "destination" : "key", pipe.level);
        out.Member("orientation", pipe.isHorizontal ? "horizontal" : "vertical");
        Point(out, "centre", pipe.position);
        out.Key("size");
        out.BeginArray(JsonWriter::Layout::Inline);
        out.Number(Round(pipe.width));
        out.Number(Round(pipe.height));
        out.EndArray();
        if (!pipe.spawned) out.Member("status", "template missing");
        out.EndObject();
    }
    out.EndArray();
}

}  // namespace

std::string MapDump::ToJson(const MapLoader& loader) {
    JsonWriter out;
    out.BeginObject();
    out.Member("mapName", loader.mapName);
    out.Member("built", loader.built());
    out.Member("width", loader.width);
    out.Member("height", loader.height);
    Point(out, "builderPosition", loader.gameObject().transform().position());
    Boundaries(out, loader);
    if (loader.rightBorder != nullptr) Point(out, "rightBorder", loader.rightBorder->position());
    Point(out, "playerSpawnPos", loader.playerSpawnPos);
    out.Member("isOutPipe", loader.isOutPipe);
    out.Key("colliders");
    // Counts the colliders found on the holder, among them the one MapLoader adds for each solid
    // polygon; without a holder the count is 0.
    out.Int(loader.objectCollider != nullptr
                ? static_cast<long long>(loader.objectCollider->GetComponents<engine::Collider2D>().size())
                : 0);
    Placements(out, loader, MapPlacement::Kind::Tile, "tiles");
    Placements(out, loader, MapPlacement::Kind::Object, "objects");
    Placements(out, loader, MapPlacement::Kind::Enemy, "enemies");
    Pipes(out, loader);
    out.EndObject();
    return out.Take();
}

}  // namespace game
