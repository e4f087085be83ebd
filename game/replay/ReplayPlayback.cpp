#include "game/replay/ReplayPlayback.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "game/blocks/ItemKey.h"
#include "game/data/GameData.h"
#include "game/gameplay/GamePlayController.h"
#include "game/level/LevelExitHooks.h"
#include "game/level/LevelFile.h"
#include "game/level/LevelProgress.h"
#include "game/level/MapLoader.h"
#include "game/level/PipeController.h"
#include "game/player/CharacterController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/input/Input.h"

namespace game {
namespace {

float EntryPipeDistance(engine::Engine& engine, engine::Vector3 hero) {
    float nearest = 1e9f;
    for (const PipeController* pipe : PipeController::FindAll(engine.scenes().activeScene())) {
        if (!pipe->isComeIn) continue;
        const engine::Vector3 centre = pipe->transform().position();
        const float half = LevelFile::kCellSize * 0.5f;
        // The mouth: the rectangle's left cell for a side pipe, its top cell for a standing one.
        const engine::Vector2 mouth = pipe->isHorizontal
                                          ? engine::Vector2{centre.x - pipe->width * 0.5f + half, centre.y}
                                          : engine::Vector2{centre.x, centre.y + pipe->height * 0.5f - half};
        nearest = std::min(nearest, std::hypot(hero.x - mouth.x, hero.y - mouth.y));
    }
    return nearest;
}

}  // namespace

// The finish hooks of the game scene, watched: the level's goal point opens the bonus
// panel, the castle key the end-of-world panel; and a pipe's change of map.
class ReplayPlayback::FinishWatch final {
public:
    FinishWatch()
        : bonus_(LevelExitHooks::showPanelBonus),
          endWorld_(ItemKey::showPanelEndWorld),
          loadScene_(LevelExitHooks::loadScene) {
        LevelExitHooks::loadScene = [this](engine::Engine& engine, const std::string& scene) {
            pipeChangedMap = true;
            if (loadScene_) {
                loadScene_(engine, scene);
            } else {
                engine.scenes().LoadScene(scene);
            }
        };
        LevelExitHooks::showPanelBonus = [this] {
            finished = true;
            if (bonus_) bonus_();
        };
        ItemKey::showPanelEndWorld = [this] {
            finished = true;
            if (endWorld_) endWorld_();
        };
    }
    ~FinishWatch() {
        LevelExitHooks::loadScene = loadScene_;
        LevelExitHooks::showPanelBonus = bonus_;
        ItemKey::showPanelEndWorld = endWorld_;
    }
    FinishWatch(const FinishWatch&) = delete;
    FinishWatch& operator=(const FinishWatch&) = delete;

    bool finished = false;
    bool pipeChangedMap = false;

private:
    std::function<void()> bonus_;
    std::function<void()> endWorld_;
    std::function<void(engine::Engine&, const std::string&)> loadScene_;
};

ReplayPlayback::ReplayPlayback(engine::Engine& engine, const Replay& replay, bool stopAtDeath)
    : engine_(engine),
      replay_(replay),
      stopAtDeath_(stopAtDeath),
      input_(replay),
      watch_(std::make_unique<FinishWatch>()),
      lives_(GameData::life),
      startCoins_(GameData::coin) {
    over_ = replay.frames <= 0;
}

ReplayPlayback::~ReplayPlayback() = default;

void ReplayPlayback::FeedInput() {
    if (over_) return;
    input_.Apply(engine::Input::Of(engine_), frame_);
    ++frame_;
}

bool ReplayPlayback::AfterFrame() {
    if (over_) return true;
    outcome_.frames = frame_;
    // Each death takes a life at once in this scene (it offers no revive); an extra life
    // picked up adds one.
    if (GameData::life < lives_) outcome_.deaths += lives_ - GameData::life;
    lives_ = GameData::life;
    outcome_.coins = GameData::coin - startCoins_;
    outcome_.worldSaved = GameData::world;
    const GamePlayController* gameplay = GamePlayController::instance;
    // A game that shows a loading scene between maps (the window's) has left the map once a
    // pipe asked for the next one and the game scene is gone: its next map is the world saved.
    if (watch_->pipeChangedMap && gameplay == nullptr) {
        const std::string next = "level" + GameData::world;
        outcome_.leftMap = next != replay_.mapName;
        if (outcome_.leftMap) outcome_.mapAtEnd = next;
        if (outcome_.leftMap && LevelProgress::WorldIdOf(replay_.mapName).find('_') == std::string::npos) {
            watch_->finished = true;
        }
        over_ = outcome_.leftMap;
    }
    if (gameplay != nullptr && gameplay->characterController != nullptr) {
        const CharacterController& hero = *gameplay->characterController;
        // Killed by an enemy the hero plays its dying fall before the life goes; fallen out
        // of the map the life goes at once.
        const bool dying = hero.isDie || outcome_.deaths > 0;
        outcome_.heroX = hero.transform().position().x;
        outcome_.heroY = hero.transform().position().y;
        outcome_.heroDead = dying;
        outcome_.heroAutoMove = hero.isAutoMove;
        sawHero_ = true;
        // A scene loaded this frame builds its map when it starts, a frame later.
        const bool built = gameplay->mapLoader != nullptr && gameplay->mapLoader->built();
        const std::string map = built ? gameplay->mapLoader->mapName : outcome_.mapAtEnd;
        outcome_.mapAtEnd = map;
        outcome_.leftMap = !map.empty() && map != replay_.mapName;
        // A bonus area is done when its exit pipe has brought the hero back to a level.
        if (outcome_.leftMap && LevelProgress::WorldIdOf(replay_.mapName).find('_') == std::string::npos) {
            watch_->finished = true;
        }
        over_ = watch_->finished || outcome_.leftMap || (stopAtDeath_ && dying);
    }
    outcome_.finished = watch_->finished;
    over_ = over_ || frame_ >= replay_.frames;
    // Once, for where the hero ended: walking the scene for pipes every frame cost as much
    // as the play itself.
    if (over_ && sawHero_) {
        outcome_.entryPipeDistance = EntryPipeDistance(engine_, {outcome_.heroX, outcome_.heroY, 0.0f});
    }
    return over_;
}

}  // namespace game
