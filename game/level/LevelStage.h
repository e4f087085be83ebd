// The objects of the game scene that the level builder works with, made in code: the
// camera with its boundaries, follow step and left border (a wall for the hero at the view's
// left edge, with another at the map's), the two scrolling backgrounds,
// the tile, object and enemy containers, the solid-polygon holder, the right border, the
// hero (from its template "Player/Hero", built switched off), the enemies' activation zone,
// the pipe template "Level/pipeTemplate" that the builder configures from the level file,
// and the builder wired to all of them. Used by the game scene, the level tools and tests;
// the engine's scene owns every object.
#pragma once

namespace engine {
class BoxCollider2D;
class Engine;
class GameObject;
class Scene;
class SpriteRenderer;
}  // namespace engine

namespace game {

class MapAssetManager;
class MapLoader;

class LevelStage final {
public:
    static constexpr float kBuilderX = -10.0f;  // where the camera boundaries expect the map

    // Builds the stage in the engine's active scene, or in a scene being built; the catalogue
    // must outlive it. The hero template registered at "Player/Hero" is used, or the hero
    // without its rig when none is.
    LevelStage(engine::Engine& engine, MapAssetManager& catalogue);
    LevelStage(engine::Scene& scene, MapAssetManager& catalogue);

    MapLoader& mapLoader() const { return *mapLoader_; }
    engine::GameObject& camera() const { return *camera_; }
    engine::GameObject& hero() const { return *hero_; }

    // The tile template: one sprite renderer, given its sprite by the builder.
    static void RegisterTileTemplate(engine::Engine& engine);

private:
    engine::GameObject& MakeCamera();
    engine::SpriteRenderer& MakeBackground(const char* name, float z, float speed);
    engine::GameObject& MakeHero();
    static void MakeEdgeWall(engine::GameObject& object, bool isStatic);

    engine::Engine& engine_;
    engine::Scene& scene_;
    engine::GameObject* camera_ = nullptr;
    engine::GameObject* hero_ = nullptr;
    MapLoader* mapLoader_ = nullptr;
};

}  // namespace game
