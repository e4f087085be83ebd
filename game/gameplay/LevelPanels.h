// The panels of the game scene put into its HUD: the seven of one attempt (world start,
// continue, game over, world complete, end of world, video gift, free-coin roulette), each
// made switched off at the scene's root since each brings its own canvas; the boost panel
// and the in-level shop; and the templates of the three panels the HUD makes on first use
// (world map, daily login, start shop). Also the hooks by which the map and the menu's shop
// refresh the world-start panel of the scene they are in.
#pragma once

#include <optional>

#include "game/player/HeroRig.h"

namespace engine {
class Engine;
class Scene;
}  // namespace engine

namespace game {

class GUIManager;

class LevelPanels final {
public:
    LevelPanels() = delete;

    static void RegisterTemplates(engine::Engine& engine, std::optional<HeroRig> rig);
    static void Attach(engine::Scene& scene, GUIManager& gui);
    static void ConnectHooks();
};

}  // namespace game
