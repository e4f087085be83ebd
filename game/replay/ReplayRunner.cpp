#include "game/replay/ReplayRunner.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "game/blocks/BlockController.h"
#include "game/blocks/ItemCoin.h"
#include "game/blocks/ItemKey.h"
#include "game/data/Context.h"
#include "game/data/DataManager.h"
#include "game/data/GameData.h"
#include "game/gameplay/GamePlayController.h"
#include "game/gameplay/MainGameScene.h"
#include "game/level/LevelExitHooks.h"
#include "game/level/LevelFile.h"
#include "game/level/LevelProgress.h"
#include "game/level/MapLoader.h"
#include "game/level/PipeController.h"
#include "game/player/CharacterController.h"
#include "game/replay/FinishWatch.h"
#include "game/replay/ReplayInput.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/input/Input.h"
#include "platform/prefs/MemoryPreferenceStore.h"

namespace game {
namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;

template <typename Visit>
void ForEachActive(const engine::GameObject& object, Visit& visit) {
    if (!object.activeInHierarchy() || object.IsDestroyed()) return;
    visit(object);
    for (const engine::Transform* child : object.transform().children()) ForEachActive(child->gameObject(), visit);
}

// The rewards of the map as built: placed coins, the coins blocks give, blocks with items.
void CountRewards(engine::Engine& engine, ReplayOutcome& outcome) {
    auto visit = [&outcome](const engine::GameObject& object) {
        const float x = object.transform().position().x;
        if (object.GetComponent<ItemCoin>() != nullptr) outcome.coinPlaces.push_back(x);
        for (const BlockController* block : object.GetComponents<BlockController>()) {
            if (block->type == Item::NONE) continue;
            outcome.rewardBlockPlaces.push_back(x);
            if (block->type == Item::COIN) {
                for (int hit = 0; hit < block->numberHit; ++hit) outcome.coinPlaces.push_back(x);
            }
        }
    };
    for (const engine::GameObject* root : engine.scenes().activeScene().RootObjects()) ForEachActive(*root, visit);
}

// The blocks still holding something, and where they and the coins not taken lie.
void CountRewardsLeft(engine::Engine& engine, ReplayOutcome& outcome) {
    outcome.rewardBlocksLeft = 0;
    outcome.rewardsLeftPlaces.clear();
    auto visit = [&outcome](const engine::GameObject& object) {
        const float x = object.transform().position().x;
        if (object.GetComponent<ItemCoin>() != nullptr) outcome.rewardsLeftPlaces.push_back(x);
        for (const BlockController* block : object.GetComponents<BlockController>()) {
            if (block->type == Item::NONE || block->numberHitLeft <= 0.0f) continue;
            ++outcome.rewardBlocksLeft;
            outcome.rewardsLeftPlaces.push_back(x);
        }
    };
    for (const engine::GameObject* root : engine.scenes().activeScene().RootObjects()) ForEachActive(*root, visit);
}

}  // namespace

ReplayRunner::ReplayRunner(MapAssetManager& catalogue, std::optional<HeroRig> rig)
    : catalogue_(catalogue), rig_(std::move(rig)) {}

void ReplayRunner::PrepareRun(const Replay& replay) {
    GameData::coin = 0;
    GameData::life = 0;
    GameData::playerState = PlayerState::NORMAL;
    GameData::reviveConfig.clear();
    GameData::LoadData();
    GameData::world = LevelProgress::WorldIdOf(replay.mapName);
    GameData::lastWorld = GameData::world;
    Context::isOutPipe = !replay.arriveFrom.empty();
    Context::pipeString = replay.arriveFrom;
    DataManager::SetClassicJump(replay.jump == ReplayJump::Classic);
}

ReplayOutcome ReplayRunner::Run(const Replay& replay, const Options& options) {
    // A save of its own for the run, and the caller's back afterwards.
    engine::PreferenceStore& callers = DataManager::Store();
    engine::MemoryPreferenceStore store;
    DataManager::Use(store);
    PrepareRun(replay);
    const int startCoins = GameData::coin;
    ReplayOutcome outcome;
    {
        engine::Engine engine(std::make_unique<engine::VirtualClock>(kFrameSeconds), replay.seed);
        MainGameScene::Register(engine, catalogue_, rig_);
        FinishWatch watch;
        engine.scenes().LoadScene(GamePlayController::kGameScene);
        ReplayInput input(replay);
        int lives = GameData::life;
        bool sawHero = false;
        bool counted = false;
        for (int frame = 0; frame < replay.frames; ++frame) {
            engine.SetInputHook([&input, &engine, frame] { input.Apply(engine::Input::Of(engine), frame); });
            engine.RunFrame();
            outcome.frames = frame + 1;
            // Each death takes a life at once in this scene (it offers no revive); an extra
            // life picked up adds one.
            if (GameData::life < lives) outcome.deaths += lives - GameData::life;
            lives = GameData::life;
            const GamePlayController* gameplay = GamePlayController::instance;
            if (gameplay == nullptr || gameplay->characterController == nullptr) continue;
            const CharacterController& hero = *gameplay->characterController;
            // Killed by an enemy the hero plays its dying fall before the life goes; fallen
            // out of the map the life goes at once.
            const bool dying = hero.isDie || outcome.deaths > 0;
            outcome.heroX = hero.transform().position().x;
            outcome.heroY = hero.transform().position().y;
            outcome.heroDead = dying;
            // The blocks left when the game takes the hero over (the finish walk, a pipe's
            // slide): after that the run can empty no more, and the next map has its own.
            if (hero.isAutoMove && !outcome.heroAutoMove && counted) CountRewardsLeft(engine, outcome);
            outcome.heroAutoMove = hero.isAutoMove;
            sawHero = true;
            // A scene loaded this frame builds its map when it starts, a frame later.
            const bool built = gameplay->mapLoader != nullptr && gameplay->mapLoader->built();
            if (built && !counted) {
                CountRewards(engine, outcome);
                counted = true;
            }
            if (built) outcome.viewLeft = gameplay->mapLoader->leftPos;
            const std::string map = built ? gameplay->mapLoader->mapName : outcome.mapAtEnd;
            outcome.mapAtEnd = map;
            outcome.leftMap = !map.empty() && map != replay.mapName;
            // A bonus area is done when its exit pipe has brought the hero back to a level.
            if (outcome.leftMap && LevelProgress::WorldIdOf(replay.mapName).find('_') == std::string::npos) {
                watch.finished = true;
            }
            if (options.onFrame) options.onFrame(outcome);
            if (watch.finished || outcome.leftMap || (options.stopAtDeath && dying)) break;
        }
        engine.SetInputHook(nullptr);
        // Once, for where the hero ended: walking the scene for pipes every frame cost as
        // much as the play itself.
        if (counted && !outcome.heroAutoMove && !outcome.leftMap) CountRewardsLeft(engine, outcome);
        if (sawHero)
            outcome.entryPipeDistance = FinishWatch::EntryPipeDistance(engine, {outcome.heroX, outcome.heroY, 0.0f});
        outcome.finished = watch.finished;
    }
    outcome.coins = GameData::coin - startCoins;
    outcome.worldSaved = GameData::world;
    Context::isOutPipe = false;
    Context::pipeString.clear();
    DataManager::Release(store);
    DataManager::Use(callers);
    return outcome;
}

}  // namespace game
