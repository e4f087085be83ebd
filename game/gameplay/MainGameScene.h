// The game scene "MainGame": the level stage (camera, backgrounds, builder, hero), the sound
// player and the gameplay controller, which builds the level of GameData::world and starts
// play as soon as the scene starts, and the HUD with the on-screen controls and the pause
// panel. Loaded anew for every attempt. The other in-level panels join it as they are made.
#pragma once

#include <optional>

#include "game/player/HeroRig.h"

namespace engine {
class Engine;
class GameObject;
class Scene;
}  // namespace engine

namespace game {

class GamePlayController;
class MapAssetManager;

class MainGameScene final {
public:
    MainGameScene() = delete;

    // Which panels the scene has. HudOnly (tests and tools that drive a level directly): the
    // HUD and its pause panel; play starts as soon as the scene does, and a death takes a life
    // at once. All (the game): the level's panels too (LevelPanels), so the scene opens on the
    // world-start panel and a death offers a revive.
    enum class Panels { HudOnly, All };

    // Registers the scene and the hero's template (drawn with the rig when given). The
    // catalogue holds the level files and must outlive every load of the scene.
    static void Register(engine::Engine& engine, MapAssetManager& catalogue, std::optional<HeroRig> rig,
                         Panels panels = Panels::HudOnly);
    static void Build(engine::Scene& scene, MapAssetManager& catalogue, Panels panels = Panels::HudOnly);

private:
    // The HUD with its controls and pause panel, wired to the hero and the controller.
    static void BuildHud(engine::Scene& scene, engine::GameObject& hero, GamePlayController& gameplay, Panels panels);
};

}  // namespace game
