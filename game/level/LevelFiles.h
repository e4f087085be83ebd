// Which playable areas this build holds a level file for. The app points it at its level
// catalogue; the finish, the pipes, the end-of-world panel, the world map and the cheat panel
// ask it before they lead anywhere, so that the run never moves on to a level that cannot be
// built: past the last level that exists, the content ends at a place (the world map), not
// in an empty map. Scenes and tools made without a catalogue in use (most tests, the level
// tools) count every well-formed id as present, which is the rule of the full game.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

class MapAssetManager;

class LevelFiles final {
public:
    LevelFiles() = delete;

    // The catalogue asked from now on; null goes back to "every level is present". The
    // catalogue must outlive its use: the app sets it for the lifetime of its catalogue.
    static void Use(const MapAssetManager* catalogue);

    // Sets a catalogue for the lifetime of this object, then goes back to none.
    class Using final {
    public:
        explicit Using(const MapAssetManager& catalogue) { Use(&catalogue); }
        ~Using() { Use(nullptr); }
        Using(const Using&) = delete;
        Using& operator=(const Using&) = delete;
    };

    // Whether the world id ("1_2", or a bonus sub-area such as "11") is a valid id with a
    // level file.
    static bool Exists(std::string_view worldId);

    // The main level after `worldId` (LevelProgress::NextWorldId) when its file exists;
    // none past the last level there is, or for an id with no level after it.
    static std::optional<std::string> NextExisting(std::string_view worldId);

    // The furthest main level of an unlock list (ids joined by ":") that has a file, in
    // the game's order; the first level when none does.
    static std::string FurthestUnlocked(std::string_view unlockList);
};

}  // namespace game
