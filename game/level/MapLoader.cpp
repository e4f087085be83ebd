/*
 * Builds a scene's playing field in one pass and then moves the camera's left limit along with the
 * view. Awake freezes time, LoadMap finds and reads the level text, and the LevelFile overload
 * does the building, which can succeed once per builder. Its steps share state through members:
 * the theme feeds the tiles, the builder's own transform serves as map origin for cells and pipes,
 * and the pipe list and start cell feed SpawnPlayer. StartGame lets time run again, and LateUpdate
 * adjusts the boundary each frame once the bounds are set.
 */
#include "game/level/MapLoader.h"

#include <algorithm>
#include <cmath>

#include "game/camera/CameraBoundaries.h"
#include "game/camera/FollowCamera.h"
#include "game/data/Context.h"
#include "game/data/GameData.h"
#include "game/data/WorldId.h"
#include "game/level/CatalogueTemplates.h"
#include "game/level/CharacterPipeController.h"
#include "game/level/LevelFileReader.h"
#include "game/level/LevelIds.h"
#include "game/level/MapAssetManager.h"
#include "game/level/TilesetManager.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"

namespace game {

void MapLoader::Awake() {
    // The world stands still until StartGame.
    engine().time().SetTimeScale(0.0f);
    const engine::Camera* view = cameraController != nullptr ? cameraController->GetComponent<engine::Camera>() : nullptr;
    screenW = view != nullptr ? view->HalfWidth() : 0.0f;
    if (cameraController != nullptr) cameraBoundaries = cameraController->GetComponent<CameraBoundaries>();
    FollowViewWidth();
}

// mapName takes the requested name before the load starts, so it holds that name even when LoadMap
// returns false.
bool MapLoader::LoadCurrentMap() {
    mapName = WorldId::MapName(GameData::world);
    return LoadMap(mapName);
}

bool MapLoader::LoadMap(const std::string& name) {
    const std::string* text = mapAssetManager != nullptr ? mapAssetManager->LoadMap(name) : nullptr;
    if (text == nullptr) {
        engine::Log::Error("map ", name, ": not in the level catalogue; the level is not built");
        return false;
    }
    const LevelReadResult read = LevelFileReader::Read(*text, name + ".json");
    if (!read.Ok()) {
        engine::Log::Error("map ", name, ": the level file cannot be read; the level is not built");
        for (const std::string& problem : read.problems.Messages()) engine::Log::Error("  ", problem);
        return false;
    }
    // Only a pointer is kept, not a copy, so the string handed out by the asset manager has to
    // outlive any use of textMap.
    textMap = text;
    return LoadMap(name, *read.level);
}

// Both refusals come before the first change to the scene, so a false return leaves nothing half
// built. The order of the steps below matters: width and height are read by PlaceMap, origin() is
// right only after PlaceMap, tiles need the theme, and SpawnPlayer needs the pipe list and the
// start cell.
bool MapLoader::LoadMap(const std::string& name, const LevelFile& level) {
    // A second build would append to listPipe and placements_ and add more colliders on top of the
    // first map's.
    if (built_) {
        engine::Log::Error("map ", name, ": this builder already built ", mapName, "; a scene builds one map");
        return false;
    }
    tilesetManager = mapAssetManager != nullptr ? mapAssetManager->GetTileSetManager(name, level.theme) : nullptr;
    if (tilesetManager == nullptr) {
        engine::Log::Error("map ", name, ": the catalogue has no tile theme for it; the level is not built");
        return false;
    }
    mapName = name;
    width = level.width;
    height = level.height;
    ShowTheme();
    PlaceMap();
    SetCameraBoundaries();
    GenerateCollider(level.colliders);
    CreatePipe(level.pipes);
    GenerateLayers(level);
    SpawnPlayer();
    built_ = true;
    return true;
}

// Needs tilesetManager to be set; LoadMap has checked that by the time it calls this.
void MapLoader::ShowTheme() {
    if (bg1 != nullptr) bg1->SetSprite(tilesetManager->bg1);
    if (bg2 != nullptr) bg2->SetSprite(tilesetManager->bg2);
    music = tilesetManager->music;
    PlayMusic();
}

void MapLoader::PlayMusic() {
    if (playMusic) playMusic(music);
}

// The builder's position is the map origin: whatever the height, the last row ends at -5.26.
void MapLoader::PlaceMap() {
    // Rows missing from 21 lower the origin and extra rows raise it: 21 rows start at 6.5, 25 rows
    // start four cells above that, 19 rows two cells below. Only y changes; x and z stay as the
    // scene placed them.
    const engine::Vector3 here = transform().position();
    const float top = static_cast<float>(kReferenceRows - height) * -LevelFile::kCellSize + kTopOf21Rows;
    transform().SetPosition({here.x, top, here.z});
}

// Left and right are counted from the fixed kMapLeft, not from the builder's x, so they match the
// tiles only while the builder stands at x = -10. Top comes to the same value as PlaceMap's
// origin. Setting isInitBound lets LateUpdate start moving the left boundary, which this method
// would otherwise overwrite.
void MapLoader::SetCameraBoundaries() {
    const float right = static_cast<float>(width) * LevelFile::kCellSize + kMapLeft;
    if (cameraBoundaries != nullptr) {
        cameraBoundaries->Left = kMapLeft;
        cameraBoundaries->Right = right;
        cameraBoundaries->Bottom = kBoundBottom;
        cameraBoundaries->Top = kTopOf21Rows - static_cast<float>(kReferenceRows - height) * LevelFile::kCellSize;
    }
    if (rightBorder != nullptr) rightBorder->SetPosition({right, 0.0f, 0.0f});
    isInitBound = true;
}

// The holder sits at the map origin, so the outlines go in as they are.
void MapLoader::GenerateCollider(const std::vector<LevelPolygon>& objects) {
    if (objectCollider == nullptr) return;
    for (const LevelPolygon& polygon : objects) {
        // The member holds one outline at a time; after the loop it keeps the last polygon's
        // points.
        points = polygon.points;
        auto& collider = objectCollider->AddComponent<engine::PolygonCollider2D>();
        collider.SetStatic(true);  // the level's walls and floors never move
        collider.SetPoints(points);
    }
}

// Each pipe is listed even when no instance could be spawned, because SetPlayerPipePos works from
// the recorded centre and size and needs no instance.
void MapLoader::CreatePipe(const std::vector<LevelPipe>& objects) {
    const bool hasTemplate = engine().templates().Has(pipeTemplate);
    for (const LevelPipe& object : objects) {
        MapPipe pipe;
        pipe.isComeIn = object.route.isComeIn;
        pipe.level = object.route.level;
        pipe.isHorizontal = object.isHorizontal;
        pipe.width = object.size.x;
        pipe.height = object.size.y;
        pipe.position = origin() + engine::Vector3{object.center.x, object.center.y, 0.0f};
        if (hasTemplate) {
            if (engine::GameObject* spawned = engine().pool().Spawn(pipeTemplate, pipe.position)) {
                if (pipeSetData) pipeSetData(*spawned, object);
                pipe.instance = spawned->handle();
                pipe.spawned = true;
            }
        }
        listPipe.push_back(std::move(pipe));
    }
}

// Cells are visited row by row, left to right, and this order decides which number, and so which
// depth, an enemy gets. A layer the level does not have is skipped. If several cells hold the
// hero's start, the last one visited wins.
void MapLoader::GenerateLayers(const LevelFile& level) {
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            const engine::Vector2 centre = LevelFile::CellCenter(column, row);
            const engine::Vector3 offset{centre.x, centre.y, 0.0f};
            if (level.map) CreateLayerTile(offset, column, row, level.ValueAt(level.map, column, row));
            if (level.item) CreateLayerObject(offset, column, row, level.ValueAt(level.item, column, row));
            if (level.monster) CreateLayerEnemy(offset, column, row, level.ValueAt(level.monster, column, row));
        }
    }
}

// A value the theme has no sprite for still spawns a tile, with no sprite assigned, and is
// recorded with an empty template name. When the spawn fails, the record keeps the position the
// tile would have had.
void MapLoader::CreateLayerTile(engine::Vector3 offset, int column, int row, int value) {
    if (value <= 0) return;
    const std::string* sprite = tilesetManager->SpriteFor(value);
    MapPlacement placement{MapPlacement::Kind::Tile, column, row, value, sprite != nullptr ? *sprite : "", false,
                           origin() + offset, {}};
    tile = engine().pool().Spawn(tileTemplate, placement.position);
    if (tile != nullptr) {
        if (tileContainer != nullptr) tile->transform().SetParent(tileContainer, true);
        tile->SetName(std::to_string(value));
        if (auto* renderer = tile->GetComponent<engine::SpriteRenderer>(); renderer != nullptr && sprite != nullptr) {
            renderer->SetSprite(*sprite);
        }
        placement.spawned = true;
        placement.instance = tile->handle();
    }
    placements_.push_back(std::move(placement));
}

void MapLoader::CreateLayerObject(engine::Vector3 offset, int column, int row, int value) {
    objectID = value;
    // The start cell is handled before the template lookup and leaves no placement record, and
    // neither does an id without a template field.
    if (objectID == LevelIds::kPlayerStart) {
        cellTemplate.clear();
        SetPlayerPosition(offset);
        return;
    }
    const auto field = LevelIds::ItemTemplateField(objectID);
    if (!field) return;
    cellTemplate = CatalogueTemplates::PathOf(*field);
    MapPlacement placement{MapPlacement::Kind::Object, column, row, value, std::string(*field), false,
                           origin() + offset, {}};
    tile = SpawnCell(cellTemplate, objectContainer, placement.position);
    if (tile != nullptr) {
        placement.spawned = true;
        placement.instance = tile->handle();
        // Read back after parenting, so the record holds where the instance really stands.
        placement.position = tile->transform().position();
    }
    placements_.push_back(std::move(placement));
}

// The enemy is spawned at the cell's centre first, because its height is known only from the
// instance's own collider, and is then moved to its final place. A number is drawn from
// NextEnemyDepth only for an enemy that was spawned, so missing templates leave no gaps in the
// depths.
void MapLoader::CreateLayerEnemy(engine::Vector3 offset, int column, int row, int value) {
    objectID = value;
    const auto field = LevelIds::MonsterTemplateField(objectID);
    if (!field) return;
    cellTemplate = CatalogueTemplates::PathOf(*field);
    const engine::Vector3 base = origin();
    MapPlacement placement{MapPlacement::Kind::Enemy, column, row, value, std::string(*field), false,
                           base + offset, {}};
    tile = SpawnCell(cellTemplate, enemyContainer, placement.position);
    if (tile != nullptr) {
        // The bottom of a box centred on the enemy rests on the bottom of its cell.
        const auto* box = tile->GetComponentInChildren<engine::BoxCollider2D>(true);
        // The absolute value keeps the height positive for a template flipped by a negative scale.
        // Without a box the height is 0 and the enemy's own position lands on the cell's bottom
        // edge.
        const float boxHeight = box != nullptr ? box->size().y * std::abs(box->transform().lossyScale().y) : 0.0f;
        // Half a cell down from the centre is the cell's bottom, and half the box up from there is
        // the enemy's centre. A box 1.0 high therefore reaches from the cell's bottom to 1.0 above
        // it.
        engine::Vector3 at{base.x + offset.x, base.y + offset.y + (boxHeight * 0.5f - LevelFile::kCellSize * 0.5f),
                           base.z + EnemyDepth(NextEnemyDepth())};
        if (objectID == LevelIds::kDragon) at.y -= kDragonDrop;
        // Replaces the depth computed above, but the fish has already used up a number, so the
        // next enemy's depth moves on as usual.
        if (objectID == LevelIds::kFish) at.z = base.z + kFishDepth;
        tile->transform().SetPosition(at);
        placement.spawned = true;
        placement.instance = tile->handle();
        placement.position = at;
    }
    placements_.push_back(std::move(placement));
}

// Null means either an unregistered template or a pool that gave no instance. Callers treat both
// alike and still record the cell, with spawned left false.
engine::GameObject* MapLoader::SpawnCell(const std::string& path, engine::Transform* parent, engine::Vector3 at) {
    // An id whose template nobody has registered yet places nothing, without a message.
    if (!engine().templates().Has(path)) return nullptr;
    engine::GameObject* instance = engine().pool().Spawn(path, at);
    if (instance != nullptr && parent != nullptr) instance->transform().SetParent(parent, true);
    return instance;
}

// The span from -1 to -5 holds 800 steps of 0.005, so the number is capped at 799: enemy 1 gets
// -1.005, and enemy 799 and all later ones share about -4.995, just short of the hero's -5. The
// caller adds the builder's z, while the hero's depth is a world value, so the order against the
// hero counts on a builder at z = 0.
float MapLoader::EnemyDepth(int spawned) {
    // Hundreds of enemies still stay in front of the tiles and behind the hero.
    constexpr int kMostApart = static_cast<int>((kEnemyFrontDepth - kHeroDepth) / kEnemyDepthStep) - 1;
    return kEnemyFrontDepth - kEnemyDepthStep * static_cast<float>(std::clamp(spawned, 0, kMostApart));
}

// Returns a running number for EnemyDepth, not a depth. Each call uses one up, so call it once per
// enemy.
int MapLoader::NextEnemyDepth() {
    if (spawnEnemy) return spawnEnemy();
    return ++indexEnemy_;
}

void MapLoader::SetPlayerPosition(engine::Vector3 offset) {
    playerSpawnPos = origin() + offset;
    engine::Log::Debug("map ", mapName, ": hero start at (", playerSpawnPos.x, ", ", playerSpawnPos.y, ", ",
                       playerSpawnPos.z, ")");
}

// Takes the right edge of a horizontal pipe or the top edge of a vertical one. Entry pipes are
// skipped because their level names a destination, not an arrival. With several matches the last
// one wins; with none, the start cell and isOutPipe stay as they were.
void MapLoader::SetPlayerPipePos(const std::string& pipeString) {
    for (const MapPipe& pipe : listPipe) {
        if (pipe.isComeIn || pipe.level != pipeString) continue;
        playerSpawnPos = pipe.position + (pipe.isHorizontal ? engine::Vector3{pipe.width * 0.5f, 0.0f, 0.0f}
                                                            : engine::Vector3{0.0f, pipe.height * 0.5f, 0.0f});
        isOutPipe = true;
    }
}

void MapLoader::SpawnPlayer() {
    if (player != nullptr) {
        if (auto* detector = player->GetComponentInChildren<CharacterPipeController>(true)) {
            detector->pipeString = Context::pipeString;
            detector->isOut = Context::isOutPipe;
        }
    }
    if (Context::isOutPipe) SetPlayerPipePos(Context::pipeString);
    // Both sources of the position carry a z based on the builder's, which is replaced here by the
    // hero's fixed world depth.
    playerSpawnPos.z = kHeroDepth;
    if (bodyCollider != nullptr) {
        const engine::Vector3 scale = bodyCollider->transform().lossyScale();
        const engine::Vector2 size = bodyCollider->size();
        // Moves from the chosen point to the body's centre: a body 1 wide and 2 high at scale 1
        // goes 0.7 right and 1 up, so its feet are level with that point.
        playerSpawnPos += {std::abs(size.x * scale.x) * 0.5f + kHeroNudgeX, std::abs(size.y * scale.y) * 0.5f, 0.0f};
    }
    if (player != nullptr) player->transform().SetPosition(playerSpawnPos);
    // Tests the member, not Context::isOutPipe: it is true only if a matching exit pipe was found,
    // so an arrival without one gets the ordinary camera start.
    if (isOutPipe) {
        ResetCamPos(playerSpawnPos.x + kPipeCamAhead, playerSpawnPos.y, playerSpawnPos.z);
    } else {
        MoveCamera();
    }
}

void MapLoader::MoveCamera() {
    if (cameraController == nullptr) return;
    if (auto* follow = cameraController->GetComponent<FollowCamera>()) follow->Move(0.0f);
}

// Ends the freeze set in Awake. It does not look at built_, so loading the map first is up to the
// caller.
void MapLoader::StartGame() {
    if (player != nullptr) player->SetActive(true);
    engine().time().SetTimeScale(1.0f);
    if (mapActiveMonster != nullptr) mapActiveMonster->SetActive(true);
}

// The view never scrolls back: the left boundary follows the view's left edge.
void MapLoader::LateUpdate() {
    if (!isInitBound || cameraController == nullptr) return;
    FollowViewWidth();
    SetLeftBoundary(cameraController->transform().position().x - screenW);
}

// The view's width is the camera's, which may change with the window (a window resized, a
// phone folded open): the left edge (and the left border on it, the hero's wall) is taken
// from the camera each frame.
void MapLoader::FollowViewWidth() {
    const engine::Camera* view =
        cameraController != nullptr ? cameraController->GetComponent<engine::Camera>() : nullptr;
    if (view != nullptr) screenW = view->HalfWidth();
    // Writes only when the width has changed. The position is local, so it marks the view's left
    // edge when the border's parent is centred on the camera.
    if (leftBorder != nullptr && leftBorder->localPosition().x != -screenW) {
        leftBorder->SetLocalPosition({-screenW, 0.0f, 0.0f});
    }
}

// Puts the left boundary where the view's edge will be with the camera at posX, before the follow
// camera is reset: posX 23 with a half width of 9 gives 14. Only posX has an effect.
void MapLoader::ResetCamPos(float posX, float /*posY*/, float /*posZ*/) {
    FollowViewWidth();
    SetLeftBoundary(posX - screenW);
    if (cameraController == nullptr) return;
    if (auto* follow = cameraController->GetComponent<FollowCamera>()) follow->Reset();
}

// The boundary never goes left of the map's edge: with a half width of 9, a camera at x = 5 sets
// it to -4, while one at -1 gives -10 and leaves it alone. leftPos records the value either way.
void MapLoader::SetLeftBoundary(float value) {
    leftPos = value;
    if (leftPos > kMapLeft && cameraBoundaries != nullptr) cameraBoundaries->Left = leftPos;
}

engine::Vector3 MapLoader::origin() const { return transform().position(); }

}  // namespace game
