// The "MainMenu" scene: the drifting overworld with the hero in the saved skin on the
// ground, the logo, Play, the round buttons (shop, skins, daily login, free coins, sound,
// rate), the coin counter, the update notice and the testers' cheat panel (switched off),
// and the MainMenuController that runs it all. Only a testers' start (MenuOptions::cheatButton)
// gets the small "cheat" button that opens that panel. The sound player is made here if the
// process has none yet.
//
// The shop, character-shop and daily-login panels are made from the templates named below
// on first use; a button whose template is not named or not registered logs that its panel
// is not available yet. Registering the scene registers the daily-login calendar's template
// unless it is there already.
#pragma once

#include <optional>
#include <string>

#include "game/menus/PanelDailyLoginController.h"
#include "game/player/HeroRig.h"
#include "platform/engine/Vector.h"

namespace engine {
class Engine;
class Scene;
}  // namespace engine

namespace game {

class MainMenuController;

// Canvas pixels of the 1280 x 720 screen; world units where said.
struct MainMenuLayout {
    engine::Vector2 logoTop{640, 14};
    engine::Vector2 logoSize{700, 221};  // the logo art's 760 x 240, a little smaller
    engine::Vector2 playCentre{900, 372};
    engine::Vector2 playSize{340, 130};
    float playTextSize = 60;
    float roundSize = 104;      // the round buttons
    float bottomRowY = 532;     // their centres: the captions stay clear of the banner ad
    float bottomRowLeft = 630;  // the first one's centre x
    float bottomRowGap = 150;
    float topRowY = 66;  // the sound and rate buttons' centres (and the testers' cheat button)
    engine::Vector2 coinsTopLeft{36, 28};
    float groundTop = -2.16f;   // world y of the ground's surface
    float blocksHeight = 2.6f;  // world units from the ground to the middle of the blocks above the hero
    float heroX = -3.5f;        // world x of the hero's feet
    float heroScale = 2.8f;     // times the in-level small hero; more and the art turns soft
};

// How the menu is built for this run of the game.
struct MenuOptions {
    bool cheatButton = false;  // testers only: a button to the cheat panel; players never see one
};

class MainMenuScene final {
public:
    MainMenuScene() = delete;

    // Templates of the panels other parts of the game build, shown inside the menu's canvas;
    // the shops' are the shop's to register.
    static inline std::string shopTemplate = "Panels/PanelShopMenu";
    static inline std::string skinTemplate = "Panels/PanelCharacterShop";
    static inline std::string dailyLoginTemplate = PanelDailyLoginController::path;

    // Registers the scene (and the number font). Without a rig the hero's parts all stand
    // at its root, which is all headless runs need.
    static void Register(engine::Engine& engine, std::optional<HeroRig> rig = std::nullopt,
                         MenuOptions options = {});
    static MainMenuController& Build(engine::Scene& scene, const std::optional<HeroRig>& rig,
                                     const MenuOptions& options = {});
};

}  // namespace game
