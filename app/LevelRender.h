// A picture of a whole built level for review: the level as the game draws it (tiles with
// their theme's sprites, backgrounds), drawn view by view with SDL's software renderer into
// one surface, with the solid polygons outlined and pipes, objects, enemies and the hero's
// spawn marked on top. Needs no window or display.
#pragma once

#include <string>

namespace app {

class BuiltLevel;

class LevelRender final {
public:
    LevelRender() = delete;

    // False, with the reason in `error`, when the atlas or the picture cannot be made or saved.
    // With `view`, the phone's view is drawn over the map at the start and every view width
    // further on: its frame, the HUD's band and the thumb controls, as a player sees them.
    static bool SavePng(BuiltLevel& level, const std::string& path, std::string& error, bool view = false);
};

}  // namespace app
