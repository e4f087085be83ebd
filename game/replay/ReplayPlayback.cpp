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
#include "game/replay/FinishWatch.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/input/Input.h"

namespace game {

ReplayPlayback::ReplayPlayback(engine::Engine& engine, const Replay& replay, bool stopAtDeath)
    : engine_(engine),
      replay_(replay),
      stopAtDeath_(stopAtDeath),
      input_(replay),
      watch_(std::make_unique<FinishWatch>(true)),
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
        outcome_.entryPipeDistance = FinishWatch::EntryPipeDistance(engine_, {outcome_.heroX, outcome_.heroY, 0.0f});
    }
    return over_;
}

}  // namespace game
