// Screens of the game that can be opened straight in the window, to look at them or take a
// screenshot: "boot" (the start-up scene, which plans the return reminders as a launch
// does, into the main menu), "mainmenu", "firstcharacter" (the first-skin draw, flipping),
// "reveal" (the same just after Random); "popup" and "rating" open the confirmation popup
// and the star panel over the showcase, and "map", "daily", "boost", the level's own panels
// ("world-start", "continue", "game-over", "world-complete", "end-world", "video-gift",
// "roulette") and the shops ("shop", the in-level item shop; "shop-menu", "shop-weapons" and
// "shop-skins", the menu's shop on its three tabs; "character-shop") open over it on a
// sample save; "pause" opens the pause panel over the game scene; "showcase2",
// "showcase3" and "showcase8" open the showcase with the themes of world 2, 3 or 8.
#pragma once

#include <memory>
#include <string>

namespace engine {
class Engine;
class PreferenceStore;
class MemoryPreferenceStore;
}  // namespace engine

namespace app {

class GameScenes;

class Preview final {
public:
    static bool IsName(const std::string& name);
    // The names, for messages: "boot, mainmenu, ...".
    static std::string Names();
    // Whether the preview shows the game scene straight into play, without the level's
    // panels (the caller registers the scene so).
    static bool NeedsGameScene(const std::string& name) { return name == "pause" || name == "level"; }

    // Opens the preview's first scene on an engine whose showcase and game scenes are
    // registered (`scenes` may be none for the previews other than "boot"). The engine, the
    // scenes and the store must outlive the preview.
    Preview(engine::Engine& engine, GameScenes* scenes, engine::PreferenceStore& preferences, const std::string& name);
    ~Preview();
    Preview(const Preview&) = delete;
    Preview& operator=(const Preview&) = delete;

private:
    void Reveal();
    void Popup();
    void Rating();
    void Map();
    void Daily();
    void Boost();
    void OpenLevelPanel(const std::string& name, const std::string& templatePath);
    // The shop template over the showcase, inside a canvas of its own; `tab` 1 and 2 open
    // the weapon and skin tabs of the menu's shop.
    void Shop(const char* templatePath, int tab);
    void Pause();
    void Level();
    void Settings();
    // The made-up save of the panel previews, in place of the player's.
    void UseSampleSave();

    engine::Engine& engine_;
    engine::PreferenceStore& preferences_;
    std::unique_ptr<engine::MemoryPreferenceStore> sampleSave_;
};

}  // namespace app
