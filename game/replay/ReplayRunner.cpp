#include "game/replay/ReplayRunner.h"

#include <memory>

#include "game/data/Context.h"
#include "game/data/DataManager.h"
#include "game/data/GameData.h"
#include "game/gameplay/GamePlayController.h"
#include "game/gameplay/MainGameScene.h"
#include "game/level/LevelProgress.h"
#include "game/replay/ReplayPlayback.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/MemoryPreferenceStore.h"

namespace game {
namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;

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
        engine.scenes().LoadScene(GamePlayController::kGameScene);
        ReplayPlayback playback(engine, replay, options.stopAtDeath);
        engine.SetInputHook([&playback] { playback.FeedInput(); });
        while (!playback.over()) {
            engine.RunFrame();
            playback.AfterFrame();
        }
        engine.SetInputHook(nullptr);
        outcome = playback.outcome();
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
