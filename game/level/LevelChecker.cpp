/*
 * Collects the problems of a level as a list of messages. CheckText reads a level file and, if
 * that succeeds, runs the checks on it; CheckSource picks between that path and CompileSketch,
 * which compiles a sketch and then puts the resulting JSON through CheckText as well. The checks
 * work on one level at a time, and CheckRoutes is a separate pass over a set, because whether a
 * pipe's far end exists can only be seen with the other levels at hand.
 */
#include "game/level/LevelChecker.h"

#include <algorithm>
#include <optional>

#include "game/data/TextRules.h"
#include "game/data/WorldId.h"
#include "game/level/LevelFileReader.h"
#include "game/level/LevelCells.h"
#include "game/level/LevelIds.h"
#include "game/level/LevelReach.h"
#include "game/level/PlayChecks.h"
#include "game/level/LevelSketchCompiler.h"
#include "game/level/TilesetManager.h"

namespace game {
namespace {

std::string CellText(int column, int row) {
    return "cell (" + std::to_string(column) + ", " + std::to_string(row) + ")";
}

std::string LayerText(std::size_t index, std::string_view name) {
    return "layers[" + std::to_string(index) + "] \"" + std::string(name) + "\"";
}

std::string PipeText(const LevelPipe& pipe) {
    return LayerText(pipe.layerIndex, "Chui ong") + ", object " + std::to_string(pipe.objectIndex);
}

// One run of the checks over one level. It keeps references to the level, the source name and the
// problem list, so all three must outlive it; CheckLevel builds it as a temporary and runs it at
// once.
class Checks final {
public:
    Checks(const LevelFile& level, const std::string& sourceName, engine::JsonErrors& problems)
        : level_(level), sourceName_(sourceName), problems_(problems) {}

    // No check stops the ones after it, so one run lists the problems of all of them. Each must
    // therefore cope with a level that an earlier one has already complained about, such as a map
    // without cells.
    void Run() {
        if (level_.width == 0 || level_.height == 0) Problem("(root)", "the map has no cells");
        if (!level_.map) Problem("(root)", "there is no \"Map\" layer: nothing is drawn");
        if (level_.colliders.empty()) Problem("(root)", "there is no \"Collider\" shape: nothing is solid");
        CheckTiles();
        CheckIds("Item", level_.item, LevelIds::FindItem);
        CheckIds("Monster", level_.monster, LevelIds::FindMonster);
        CheckShapes();
        CheckPipes();
        CheckWayInAndOut();
        CheckPlay();
    }

private:
    void Problem(const std::string& place, const std::string& what) {
        problems_.Add(sourceName_ + ": " + place + ": " + what);
    }

    // Calls visit for each cell that is not 0, row by row from the top and left to right within a
    // row. An absent layer visits nothing, so callers need no test of their own. CheckWayInAndOut
    // relies on this order to tell which start cell comes last.
    template <typename Visit>
    void ForEachCell(const std::optional<LevelGridLayer>& layer, Visit visit) const {
        if (!layer) return;
        for (int r = 0; r < level_.height; ++r) {
            for (int c = 0; c < level_.width; ++c) {
                if (const int value = level_.ValueAt(layer, c, r); value != 0) visit(c, r, value);
            }
        }
    }

    void CheckTiles() {
        ForEachCell(level_.map, [this](int c, int r, int value) {
            if (value <= TilesetManager::kTilesPerTheme) return;
            // The map layer can be dereferenced here because ForEachCell calls back only when the
            // layer exists.
            Problem(LayerText(level_.map->layerIndex, "Map") + ", " + CellText(c, r),
                    "tile " + std::to_string(value) + " is past the " + std::to_string(TilesetManager::kTilesPerTheme) +
                        " tiles of a theme");
        });
    }

    // Shared by the item and monster layers, which differ only in the lookup passed as find; a
    // null result from it means the id is unknown.
    void CheckIds(std::string_view name, const std::optional<LevelGridLayer>& layer, const LevelIdEntry* (*find)(int)) {
        ForEachCell(layer, [&](int c, int r, int value) {
            if (find(value) != nullptr) return;
            Problem(LayerText(layer->layerIndex, name) + ", " + CellText(c, r),
                    "id " + std::to_string(value) + " places nothing");
        });
    }

    void CheckShapes() {
        for (const LevelPolygon& polygon : level_.colliders) {
            // A shape with no points at all is passed over; only one or two vertices are reported.
            // LevelCells skips all of these when it fills in the ground.
            if (polygon.points.empty() || polygon.points.size() >= 3) continue;
            Problem(LayerText(polygon.layerIndex, "Collider") + ", object " + std::to_string(polygon.objectIndex),
                    "a solid shape needs at least 3 vertices, found " + std::to_string(polygon.points.size()));
        }
    }

    void CheckPipes() {
        for (const LevelPipe& pipe : level_.pipes) {
            if (pipe.size.x <= 0.0f || pipe.size.y <= 0.0f) Problem(PipeText(pipe), "the pipe has no area");
            if (!pipe.hasRouteCode) {
                Problem(PipeText(pipe), "no \"Level\" property: the pipe leads nowhere and no arrival uses it");
            } else if (!WorldId::IsMapName(pipe.route.level)) {
                Problem(PipeText(pipe), "route code " + TextRules::Shown(pipe.routeCode) + " names " +
                                            TextRules::Shown(pipe.route.level) + ", which is not a level's map name");
            }
        }
    }

    void CheckWayInAndOut() {
        std::vector<std::pair<int, int>> starts;
        bool finish = false;
        ForEachCell(level_.item, [&](int c, int r, int value) {
            if (value == LevelIds::kPlayerStart) starts.emplace_back(c, r);
            // A key counts as a way to finish, just as a finish point does.
            finish = finish || value == LevelIds::kFinishPoint || value == LevelIds::kKey;
        });
        // A pipe with isComeIn set is one the hero enters to leave this map; the others are where
        // a hero coming from another map appears. An exit pipe can thus stand in for a missing
        // start cell, and an entry pipe for a missing finish.
        const auto isExit = [](const LevelPipe& pipe) { return !pipe.route.isComeIn; };
        const auto isEntry = [](const LevelPipe& pipe) { return pipe.route.isComeIn; };
        if (starts.size() > 1) {
            // The cell named is the last in reading order: with starts at (2, 10) and (5, 3), it
            // is (2, 10), since row 10 is visited after row 3.
            Problem(CellText(starts.back().first, starts.back().second),
                    std::to_string(starts.size()) + " start cells; only this last one is used");
        }
        if (starts.empty() && std::none_of(level_.pipes.begin(), level_.pipes.end(), isExit)) {
            Problem("(root)", "no start cell (" + std::to_string(LevelIds::kPlayerStart) +
                                  ") and no exit pipe: the hero would appear at the world origin");
        }
        if (!finish && std::none_of(level_.pipes.begin(), level_.pipes.end(), isEntry)) {
            Problem("(root)", "no finish point, key or entry pipe: the level cannot be left");
        }
    }

    // What the hero can reach, worked out on the map's cells.
    void CheckPlay() {
        // Run has already reported a map with no cells, and there is nothing to reach on it.
        if (level_.width <= 0 || level_.height <= 0) return;
        const LevelCells cells(level_);
        const LevelReach reach(cells);
        // PlayChecks reports through the callback, so its messages get the same source name in
        // front as the others.
        PlayChecks(cells, reach, [this](const std::string& place, const std::string& what) { Problem(place, what); }).Run();
    }

    const LevelFile& level_;
    const std::string& sourceName_;
    engine::JsonErrors& problems_;
};

// The result points into the given vector and is null if no level has that name. If a name occurs
// twice, the first one is taken.
const CheckedLevel* Find(const std::vector<CheckedLevel>& levels, std::string_view mapName) {
    for (const CheckedLevel& level : levels) {
        if (level.mapName == mapName) return &level;
    }
    return nullptr;
}

// An exit pipe's route names the map its arrivals come from, so it is compared with the origin and
// not with the level that holds the pipe.
bool HasExitFor(const LevelFile& level, std::string_view origin) {
    return std::any_of(level.pipes.begin(), level.pipes.end(),
                       [origin](const LevelPipe& pipe) { return !pipe.route.isComeIn && pipe.route.level == origin; });
}

}  // namespace

engine::JsonErrors LevelChecker::CheckText(std::string_view text, const std::string& sourceName) {
    LevelReadResult read = LevelFileReader::Read(text, sourceName);
    // The level is dereferenced only after a successful read. The checks add to the reader's own
    // list, so the caller gets a single one.
    if (read.Ok()) CheckLevel(*read.level, sourceName, read.problems);
    return std::move(read.problems);
}

engine::JsonErrors LevelChecker::CheckSource(std::string_view text, const std::string& sourceName) {
    // The comparison is case-sensitive: a name ending in .TXT is read as a level file.
    if (!sourceName.ends_with(".txt")) return CheckText(text, sourceName);
    return std::move(CompileSketch(text, sourceName).problems);
}

SketchCompileResult LevelChecker::CompileSketch(std::string_view text, const std::string& sourceName,
                                                const SketchOptions& options) {
    SketchCompileResult compiled = LevelSketchCompiler::Compile(text, sourceName, options);
    if (!compiled.Ok()) return compiled;
    // Places in the compiled file name its cells, which are the sketch's cells too.
    compiled.problems = CheckText(compiled.json, sourceName + " (compiled as " + compiled.mapName + ".json)");
    // Ok is asked again because the problem list has just been replaced; the text is dropped so
    // that a file that failed the checks is not written out.
    if (!compiled.Ok()) compiled.json.clear();
    return compiled;
}

void LevelChecker::CheckLevel(const LevelFile& level, const std::string& sourceName, engine::JsonErrors& problems) {
    Checks(level, sourceName, problems).Run();
}

// Each level pointer in the set must be non-null, as it is dereferenced without a test.
engine::JsonErrors LevelChecker::CheckRoutes(const std::vector<CheckedLevel>& levels) {
    engine::JsonErrors problems;
    for (const CheckedLevel& from : levels) {
        for (const LevelPipe& pipe : from.level->pipes) {
            // Routes are followed from the entry side only, so an exit pipe that no entry leads to
            // is not reported.
            if (!pipe.route.isComeIn) continue;
            const std::string place = from.sourceName + ": " + PipeText(pipe) + ": ";
            const CheckedLevel* to = Find(levels, pipe.route.level);
            if (to == nullptr) {
                problems.Add(place + "leads to " + pipe.route.level + ", which is not among the levels checked");
            } else if (!HasExitFor(*to->level, from.mapName)) {
                problems.Add(place + "leads to " + to->mapName + ", which has no exit pipe \"ra_" + from.mapName +
                             "\": the hero would appear at its start cell");
            }
        }
    }
    return problems;
}

}  // namespace game
