#include "game/level/LevelStage.h"

#include "game/camera/BackgroundMoveController.h"
#include "game/camera/CameraBoundaries.h"
#include "game/camera/FollowCamera.h"
#include "game/level/CatalogueTemplates.h"
#include "game/level/GameLayers.h"
#include "game/level/MapLoader.h"
#include "game/level/PipeTemplate.h"
#include "game/player/HeroTemplate.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"

namespace game {
namespace {

// Depths, larger is further away: backgrounds behind the map, the map behind the hero.
constexpr float kFarDepth = 40.0f;
constexpr float kNearDepth = 30.0f;
constexpr float kTileDepth = 0.0f;
constexpr float kFarScroll = 0.02f;   // background widths per unit the camera moves
constexpr float kNearScroll = 0.05f;
// The background pictures are 12.8 x 7.2 units; the band covers the whole view.
constexpr float kBackgroundHeight = 7.2f;
// The zone that wakes enemies reaches a little beyond the view on both sides.
constexpr engine::Vector2 kActiveZone{26.0f, 14.0f};
// The left-edge walls: 2 units thick, 1000 high about the middle of every map.
constexpr engine::Vector2 kEdgeWallSize{2.0f, 1000.0f};

}  // namespace

LevelStage::LevelStage(engine::Engine& engine, MapAssetManager& catalogue)
    : LevelStage(engine.scenes().activeScene(), catalogue) {}

LevelStage::LevelStage(engine::Scene& scene, MapAssetManager& catalogue) : engine_(scene.engine()), scene_(scene) {
    engine::Engine& engine = engine_;
    GameLayers::Define();
    RegisterTileTemplate(engine);
    PipeTemplate::Register(engine);
    GameLayers::SetUpViewEdgeCollisions(engine.physics());
    camera_ = &MakeCamera();
    // The map's own left edge, where the builder puts the map origin.
    engine::GameObject& mapEdge = scene_.CreateObject("MapLeftEdge");
    mapEdge.transform().SetPosition({kBuilderX, 0.0f, kTileDepth});
    MakeEdgeWall(mapEdge, true);
    hero_ = &MakeHero();

    // The builder is switched off while its references are set, as a scene would have them
    // before it wakes.
    engine::GameObject& builder = scene_.CreateObject("MapLoader");
    builder.SetActive(false);
    builder.transform().SetPosition({kBuilderX, 0.0f, kTileDepth});
    MapLoader& loader = builder.AddComponent<MapLoader>();
    loader.mapAssetManager = &catalogue;
    loader.tileTemplate = std::string(CatalogueTemplates::kTile);
    loader.pipeTemplate = std::string(CatalogueTemplates::kPipe);
    PipeTemplate::Connect(loader);
    loader.tileContainer = &engine.CreateObject("Tiles", &builder.transform()).transform();
    loader.objectContainer = &engine.CreateObject("Objects", &builder.transform()).transform();
    loader.enemyContainer = &engine.CreateObject("Enemies", &builder.transform()).transform();
    loader.bgContainer = &engine.CreateObject("Backgrounds", &builder.transform()).transform();
    loader.pipeContainer = &engine.CreateObject("Pipes", &builder.transform()).transform();
    engine::GameObject& solids = engine.CreateObject("Colliders", &builder.transform());
    solids.SetLayer(GameLayers::kGround);
    loader.objectCollider = &solids;
    loader.cameraController = camera_;
    loader.leftBorder = camera_->transform().Find("LeftBorder");
    loader.rightBorder = &scene_.CreateObject("RightBorder").transform();
    loader.player = hero_;
    loader.bodyCollider = hero_->GetComponent<engine::BoxCollider2D>();
    loader.bg1 = &MakeBackground("bg1", kFarDepth, kFarScroll);
    loader.bg2 = &MakeBackground("bg2", kNearDepth, kNearScroll);

    engine::GameObject& zone = engine.CreateObject("MapActiveMonster", &camera_->transform());
    zone.SetLayer(GameLayers::kActiveMonster);
    auto& trigger = zone.AddComponent<engine::BoxCollider2D>();
    trigger.SetTrigger(true);
    trigger.SetSize(kActiveZone);
    zone.SetActive(false);
    loader.mapActiveMonster = &zone;

    mapLoader_ = &loader;
    builder.SetActive(true);
}

void LevelStage::RegisterTileTemplate(engine::Engine& engine) {
    const std::string path(CatalogueTemplates::kTile);
    if (engine.templates().Has(path)) return;
    engine.templates().Register(path, [](engine::GameObject& root) { root.AddComponent<engine::SpriteRenderer>(); });
}

engine::GameObject& LevelStage::MakeCamera() {
    engine::GameObject& object = scene_.CreateObject("Main Camera");
    auto& view = object.AddComponent<engine::Camera>();
    // The view starts on the left end of the map, where start cells are. The builder keeps
    // the view from scrolling back left of where it stands, so a view that started right of
    // the hero would never show it.
    object.transform().SetPosition({kBuilderX + view.HalfWidth(), 0.0f, -10.0f});
    object.AddComponent<CameraBoundaries>();
    object.AddComponent<FollowCamera>();
    engine::GameObject& leftBorder = engine_.CreateObject("LeftBorder", &object.transform());
    MakeEdgeWall(engine_.CreateObject("ViewEdgeWall", &leftBorder.transform()), false);
    return object;
}

// A wall whose right face is the object's x: tall enough for any map and any jump, and thick
// enough that no step of the hero crosses it.
void LevelStage::MakeEdgeWall(engine::GameObject& object, bool isStatic) {
    object.SetLayer(GameLayers::kViewEdge);
    auto& wall = object.AddComponent<engine::BoxCollider2D>();
    wall.SetSize(kEdgeWallSize);
    wall.SetOffset({-kEdgeWallSize.x * 0.5f, 0.0f});
    wall.SetStatic(isStatic);
}

engine::SpriteRenderer& LevelStage::MakeBackground(const char* name, float z, float speed) {
    engine::GameObject& object = engine_.CreateObject(name, &camera_->transform());
    object.SetActive(false);
    auto& sprite = object.AddComponent<engine::SpriteRenderer>();
    sprite.drawMode = engine::SpriteRenderer::DrawMode::Tiled;
    const float halfWidth = camera_->GetComponent<engine::Camera>()->HalfWidth();
    const float halfHeight = camera_->GetComponent<engine::Camera>()->orthographicSize;
    // One picture high across the whole view, standing on the view's bottom edge; a view
    // taller than the picture shows the camera's sky colour above it.
    object.transform().SetLocalPosition({0.0f, kBackgroundHeight * 0.5f - halfHeight, z - camera_->transform().position().z});
    sprite.tiledSize = {2.0f * halfWidth, kBackgroundHeight};
    object.AddComponent<BackgroundMoveController>().speedMove = speed;
    object.SetActive(true);
    return sprite;
}

// Switched off until the builder's StartGame: it wakes at its start cell.
engine::GameObject& LevelStage::MakeHero() {
    HeroTemplate::RegisterIfMissing(engine_);
    engine::GameObject* object = engine_.InstantiateInactive(std::string(HeroTemplate::kPath), scene_);
    if (object == nullptr) object = &scene_.CreateObject("Hero");  // a template that refused to build (logged)
    object->SetActive(false);
    camera_->GetComponent<FollowCamera>()->target = &object->transform();
    return *object;
}

}  // namespace game
