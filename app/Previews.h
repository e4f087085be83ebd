// Screens of the game that can be opened straight in the window, to look at them or take a
// screenshot: "boot" (the start-up scene, which plans the return reminders as a launch
// does, into the main menu), "mainmenu", "firstcharacter" (the first-skin draw, flipping),
// "reveal" (the same just after Random), and "popup" and "rating", which open the
// confirmation popup and the star panel over the showcase.
#pragma once

#include <string>

namespace engine {
class Engine;
}

namespace app {

class GameScenes;

class Preview final {
public:
    static bool IsName(const std::string& name);
    // The names, for messages: "boot, mainmenu, ...".
    static std::string Names();
    // The previews that start with the boot scene, which runs the app's start-up itself.
    static bool StartsAtBoot(const std::string& name) { return name == "boot"; }

    // Opens the preview's first scene on an engine whose showcase and game scenes are
    // registered. The engine and the scenes must outlive the preview.
    Preview(engine::Engine& engine, GameScenes& scenes, const std::string& name);

private:
    void Reveal();
    void Popup();
    void Rating();

    engine::Engine& engine_;
};

}  // namespace app
