// The objects of the game scene that the level builder works with, made in code: the
// camera with its boundaries, follow step and left border, the two scrolling backgrounds,
// the tile, object and enemy containers, the solid-polygon holder, the right border, the
// hero's stand-in body, the enemies' activation zone, and the builder wired to all of them.
// Used by the game scene, the level tools and tests; the engine's scene owns every object.
#pragma once

#include "platform/engine/Vector.h"

namespace engine {
class BoxCollider2D;
class Engine;
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace game {

class MapAssetManager;
class MapLoader;

class LevelStage final {
public:
    static constexpr float kBuilderX = -10.0f;           // where the camera boundaries expect the map
    static constexpr engine::Vector2 kHeroBody{0.5f, 0.9f};  // world units, small hero

    // Builds the stage in the engine's active scene; the catalogue must outlive it.
    LevelStage(engine::Engine& engine, MapAssetManager& catalogue);

    MapLoader& mapLoader() const { return *mapLoader_; }
    engine::GameObject& camera() const { return *camera_; }
    engine::GameObject& hero() const { return *hero_; }

    // The tile template: one sprite renderer, given its sprite by the builder.
    static void RegisterTileTemplate(engine::Engine& engine);

private:
    engine::GameObject& MakeCamera(engine::Engine& engine);
    engine::SpriteRenderer& MakeBackground(engine::Engine& engine, const char* name, float z, float speed);
    engine::GameObject& MakeHero(engine::Engine& engine);

    engine::GameObject* camera_ = nullptr;
    engine::GameObject* hero_ = nullptr;
    MapLoader* mapLoader_ = nullptr;
};

}  // namespace game
