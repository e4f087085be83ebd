// The level builder of the game scene: turns the level file of the current world into the
// playing field. It picks the tile theme and its music, places the map, sets the camera's
// boundaries, adds the solid polygons, spawns pipes, tiles, objects and enemies from the
// object pool and puts the hero on its start cell or at the exit pipe it came through;
// afterwards it keeps the view from scrolling back to the left. One per game scene; the
// scene owns everything it spawns and every object its references point at.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/level/LevelFile.h"
#include "game/level/MapPipe.h"
#include "game/level/MapPlacement.h"
#include "platform/engine/Component.h"
#include "platform/engine/Vector.h"

namespace engine {
class BoxCollider2D;
class GameObject;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace game {

class CameraBoundaries;
class MapAssetManager;
struct TilesetManager;

class MapLoader final : public engine::Component {
public:
    // Every map's boundaries assume the builder stands at x = -10 with row 0 of a 21-row
    // map starting at y = 6.5, so the bottom row always ends at -5.26.
    static constexpr float kMapLeft = -10.0f;
    static constexpr float kTopOf21Rows = 6.5f;
    static constexpr int kReferenceRows = 21;
    static constexpr float kBoundBottom = -5.0f;
    static constexpr float kDragonDrop = 1.5f;    // dragons stand this much lower than others
    // Fish, unlike other enemies, are drawn behind the map (and the water they leap from).
    static constexpr float kFishDepth = 1.0f;
    static constexpr float kHeroDepth = -5.0f;    // the hero is drawn in front of the map
    // Enemies are drawn in front of the map's tiles and decorations (a bush never hides a
    // walker) and behind the hero: the n-th enemy of the scene stands kEnemyDepthStep nearer
    // than the one before, from kEnemyFrontDepth, so each has a depth of its own in spawn order.
    static constexpr float kEnemyFrontDepth = -1.0f;
    static constexpr float kEnemyDepthStep = 0.005f;
    // The depth, from the builder's, of the enemy the scene's enemy counter numbered `spawned`.
    static float EnemyDepth(int spawned);
    static constexpr float kHeroNudgeX = 0.2f;    // off the start cell's left edge
    static constexpr float kPipeCamAhead = 3.0f;  // view leads the hero coming out of a pipe

    std::string mapName = "level1_1";
    const std::string* textMap = nullptr;
    engine::Transform* tileContainer = nullptr;
    engine::Transform* objectContainer = nullptr;
    engine::Transform* bgContainer = nullptr;
    engine::Transform* pipeContainer = nullptr;
    engine::Transform* enemyContainer = nullptr;
    MapAssetManager* mapAssetManager = nullptr;
    engine::GameObject* objectCollider = nullptr;
    engine::GameObject* cameraController = nullptr;  // carries Camera, FollowCamera, CameraBoundaries
    engine::Transform* leftBorder = nullptr;
    engine::Transform* rightBorder = nullptr;
    const TilesetManager* tilesetManager = nullptr;
    std::string tileTemplate;  // engine template paths
    std::string pipeTemplate;
    std::vector<MapPipe> listPipe;
    engine::GameObject* player = nullptr;
    engine::BoxCollider2D* bodyCollider = nullptr;  // the hero's body
    engine::GameObject* mapActiveMonster = nullptr;
    engine::SpriteRenderer* bg1 = nullptr;
    engine::SpriteRenderer* bg2 = nullptr;
    int width = 0;
    int height = 0;
    bool isInitBound = false;
    CameraBoundaries* cameraBoundaries = nullptr;
    float screenW = 0.0f;
    float leftPos = 0.0f;
    std::string music;
    engine::Vector3 playerSpawnPos;
    bool isOutPipe = false;
    std::vector<engine::Vector2> points;
    float x = 0.0f;
    float y = 0.0f;
    std::string cellTemplate;
    engine::GameObject* tile = nullptr;
    int objectID = 0;

    // Hooks to the parts of the scene that come with other subsystems. Without spawnEnemy
    // the builder counts enemies itself (1 for the first); without playMusic music is only
    // recorded; pipeSetData configures a spawned pipe from its file object.
    std::function<int()> spawnEnemy;
    std::function<void(const std::string&)> playMusic;
    std::function<void(engine::GameObject&, const LevelPipe&)> pipeSetData;

    // Every non-empty cell the build met, in build order.
    const std::vector<MapPlacement>& placements() const { return placements_; }
    bool built() const { return built_; }

    // Builds "level" + GameData::world.
    bool LoadCurrentMap();
    // Builds a map of the catalogue; false (logged with the map and the problem) when it
    // cannot be read, and then nothing is built.
    bool LoadMap(const std::string& name);
    // Builds from a level that has been read already; the map name picks the theme.
    bool LoadMap(const std::string& name, const LevelFile& level);
    void StartGame();
    void PlayMusic();
    void ResetCamPos(float posX, float posY, float posZ);
    const std::string& GetMapName() const { return mapName; }

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void ShowTheme();
    void PlaceMap();
    void SetCameraBoundaries();
    void GenerateCollider(const std::vector<LevelPolygon>& objects);
    void CreatePipe(const std::vector<LevelPipe>& objects);
    void GenerateLayers(const LevelFile& level);
    void CreateLayerTile(engine::Vector3 offset, int column, int row, int value);
    void CreateLayerObject(engine::Vector3 offset, int column, int row, int value);
    void CreateLayerEnemy(engine::Vector3 offset, int column, int row, int value);
    void SetPlayerPosition(engine::Vector3 offset);
    void SetPlayerPipePos(const std::string& pipeString);
    void SpawnPlayer();
    void MoveCamera();
    void FollowViewWidth();
    void SetLeftBoundary(float value);
    engine::GameObject* SpawnCell(const std::string& field, engine::Transform* parent, engine::Vector3 at);
    int NextEnemyDepth();
    engine::Vector3 origin() const;

    std::vector<MapPlacement> placements_;
    int indexEnemy_ = 0;
    bool built_ = false;
};

}  // namespace game
