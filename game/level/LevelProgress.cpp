/*
 * Turns a finished map's name into the world id that follows it, and extends the text list of
 * unlocked ids. NextAfterFinish reduces the name with WorldIdOf and hands it to NextWorldId, which
 * counts on and checks the outcome, so a failure comes back as nullopt. Nothing is kept between
 * calls.
 */
#include "game/level/LevelProgress.h"

#include "game/data/TextRules.h"
#include "game/data/WorldId.h"

namespace game {

std::string LevelProgress::WorldIdOf(std::string_view mapName) {
    return TextRules::RemoveAll(mapName, WorldId::kMapPrefix);
}

std::optional<std::string> LevelProgress::NextWorldId(std::string_view worldId) {
    const std::vector<std::string_view> pieces = TextRules::Split(worldId, '_');
    if (pieces.size() < 2) return std::nullopt;
    const std::optional<int> world = TextRules::ParseInt32(pieces[0]);
    const std::optional<int> level = TextRules::ParseInt32(pieces[1]);
    if (!world || !level) return std::nullopt;
    int nextWorld = *world;
    int nextLevel = *level;
    if (*level < kLevelsPerWorld) {
        nextLevel = *level + 1;
    } else if (*world < kLastWorld) {
        nextWorld = *world + 1;
        nextLevel = 1;
    }
    std::string next = std::to_string(nextWorld);
    next += '_';
    next += std::to_string(nextLevel);
    // "0_1", "1_-1" or "9_9" would name no level file.
    if (!WorldId::IsMainLevel(next)) return std::nullopt;
    return next;
}

std::optional<std::string> LevelProgress::NextAfterFinish(std::string_view mapName,
                                                          const std::vector<std::string>& exitPipeLevels) {
    std::string current = WorldIdOf(mapName);
    // For "level11" with exit pipes {"level1_2"}, "11" becomes "1_2" and the result is "1_3".
    // Without exit pipes "11" stays, splits into one piece and NextWorldId rejects it.
    if (!TextRules::Contains(current, "_")) {
        for (const std::string& level : exitPipeLevels) current = WorldIdOf(level);
    }
    return NextWorldId(current);
}

std::string LevelProgress::WithUnlocked(std::string_view list, std::string_view worldId) {
    std::string result(list);
    if (TextRules::Contains(list, worldId) || !WorldId::IsMainLevel(worldId)) return result;
    // An empty list gives ":1_2", so splitting the result at ":" yields an empty first piece.
    result += ':';
    result += worldId;
    return result;
}

}  // namespace game
