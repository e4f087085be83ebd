// Screens of the game that can be looked at in the window before the scenes around them
// exist: "--preview boot" boots through the start-up scene into the showcase (planning the
// return reminders as a launch does), "popup" and "rating" open the confirmation popup and
// the star panel over the showcase, and so do the panels "map", "daily", "boost", the
// level's own ("world-start", "continue", "game-over", "world-complete", "end-world",
// "video-gift", "roulette") and the shops ("shop", the in-level item shop; "shop-menu",
// "shop-weapons" and "shop-skins", the menu's shop on its three tabs; "character-shop"), on a
// sample save; "pause" opens the pause panel over the game scene. Owns the desktop services
// the screens use.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/player/HeroRig.h"

namespace engine {
class DesktopReviewService;
class Engine;
class PreferenceStore;
class MemoryPreferenceStore;
class StoredNotificationService;
class SystemLocalClock;
}  // namespace engine

namespace app {

class Preview final {
public:
    static bool IsName(const std::string& name);
    // The names, for messages: "boot, popup, rating, map, daily, boost, shop, ..., pause, ...".
    static std::string Names();
    // Whether the preview shows the game scene, which the caller then registers first.
    static bool NeedsGameScene(const std::string& name) { return name == "pause"; }

    // Sets the preview up on an engine whose showcase scene is registered, and opens its
    // first scene. The engine and the store must outlive the preview; the rig places the
    // character shop's hero preview.
    Preview(engine::Engine& engine, engine::PreferenceStore& preferences, const std::string& name,
            std::optional<game::HeroRig> rig = std::nullopt);
    ~Preview();
    Preview(const Preview&) = delete;
    Preview& operator=(const Preview&) = delete;

private:
    void Boot();
    void Popup();
    void Rating();
    void Map();
    void Daily();
    void Boost();
    void OpenLevelPanel(const std::string& name, const std::string& templatePath);
    // The made-up save of the panel previews, in place of the player's.
    void UseSampleSave();
    // The shop template over the showcase, inside a canvas of its own; `tab` 1 and 2 open
    // the weapon and skin tabs of the menu's shop.
    void Shop(const char* templatePath, int tab);
    void Pause();

    engine::Engine& engine_;
    engine::PreferenceStore& preferences_;
    std::unique_ptr<engine::MemoryPreferenceStore> sampleSave_;
    std::unique_ptr<engine::StoredNotificationService> reminders_;
    std::unique_ptr<engine::SystemLocalClock> clock_;
    std::unique_ptr<engine::DesktopReviewService> review_;
};

}  // namespace app
