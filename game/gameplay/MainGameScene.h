// The game scene "MainGame": the level stage (camera, backgrounds, builder, hero), the sound
// player and the gameplay controller, which builds the level of GameData::world and starts
// play as soon as the scene starts. Loaded anew for every attempt. The HUD and the panels
// join it as they are made.
#pragma once

#include <optional>

#include "game/player/HeroRig.h"

namespace engine {
class Engine;
class Scene;
}  // namespace engine

namespace game {

class MapAssetManager;

class MainGameScene final {
public:
    MainGameScene() = delete;

    // Registers the scene and the hero's template (drawn with the rig when given). The
    // catalogue holds the level files and must outlive every load of the scene.
    static void Register(engine::Engine& engine, MapAssetManager& catalogue, std::optional<HeroRig> rig);
    static void Build(engine::Scene& scene, MapAssetManager& catalogue);
};

}  // namespace game
