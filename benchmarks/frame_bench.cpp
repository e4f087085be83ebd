// One frame of play on level 1-1: the real game scene with the hero standing at its start and
// 50 walking bodies (a box, a kinematic body and the turner, turning at walls and ledges)
// spread over the ground, on the virtual clock at 60 frames a second. This is the cost of the
// engine's frame, the bodies' ray probes and the hero's own upkeep, without drawing.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "game/data/DataManager.h"
#include "game/data/GameData.h"
#include "game/gameplay/GamePlayController.h"
#include "game/gameplay/MainGameScene.h"
#include "game/kinematics/BaseObjectController.h"
#include "game/kinematics/BaseObjectMove.h"
#include "game/level/GameLayers.h"
#include "game/level/MapAssetManager.h"
#include "game/player/HeroRig.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/prefs/MemoryPreferenceStore.h"

namespace {

const int kWalkers = std::getenv("WALKERS") ? std::atoi(std::getenv("WALKERS")) : 50;
constexpr float kCell = 0.56f;
constexpr float kMapLeft = -10.0f;
constexpr float kGroundTop = -5.26f + 2 * kCell;  // two rows of ground under the bottom edge

struct PlayScene {
    engine::MemoryPreferenceStore store;
    game::MapAssetManager catalogue = game::MapAssetManager::WithDefaultThemes();
    engine::Engine engine{std::make_unique<engine::VirtualClock>(1.0 / 60.0)};

    bool Build(std::string& error) {
        game::DataManager::Use(store);
        game::GameData::LoadData();
        const std::string assets = QUILLORUN_ASSET_DIR;
        if (catalogue.LoadFolder(assets + "/levels") == 0) {
            error = "no compiled levels in " + assets + "/levels";
            return false;
        }
        auto rig = game::HeroRig::Load(assets + "/atlas/hero_rig.json", error);
        if (!rig) return false;
        game::MainGameScene::Register(engine, catalogue, rig);
        engine.scenes().LoadScene(game::GamePlayController::kGameScene);
        engine.RunFrames(2);
        if (game::GamePlayController::instance == nullptr) {
            error = "the game scene did not start";
            return false;
        }
        SpawnWalkers();
        engine.RunFrames(30);  // everyone on the ground and walking
        return true;
    }

    // Columns 3 to 29 and 33 to 75 of 1-1 are unbroken ground: the walkers share them.
    void SpawnWalkers() {
        for (int i = 0; i < kWalkers; ++i) {
            const int column = i < 20 ? 8 + i : 34 + (i - 20);
            engine::GameObject& walker = engine.CreateObject("walker" + std::to_string(i));
            walker.SetActive(false);
            walker.SetLayer(game::GameLayers::kMonster);
            walker.transform().SetPosition({kMapLeft + (static_cast<float>(column) + 0.5f) * kCell, kGroundTop + 0.3f, 0});
            walker.AddComponent<engine::BoxCollider2D>().SetSize({0.5f, 0.5f});
            auto& body = walker.AddComponent<game::BaseObjectController>();
            body.layerNotPass = engine::LayerMask::Of(game::GameLayers::kGround);
            body.speed = 2.0f;
            body.isAvoidFalling = true;
            walker.AddComponent<game::BaseObjectMove>();
            walker.SetActive(true);
            body.SetMoveDirection(i % 2 == 0 ? -1 : 1);
        }
    }

    ~PlayScene() { game::DataManager::Release(store); }
};

// The level's clock runs out after 300 s of play (18,000 frames), which ends the attempt and
// takes the walkers away: a fast run would time a different, emptier scene. The scene is
// built afresh, off the clock, well before that.
constexpr std::int64_t kFramesPerScene = 6000;

void BM_PlayFrameHeroAnd50Walkers(benchmark::State& state) {
    engine::Log::SetDebugEnabled(false);
    std::string error;
    auto scene = std::make_unique<PlayScene>();
    if (!scene->Build(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    const std::size_t components = scene->engine.ComponentCount();
    std::int64_t frames = 0;
    std::size_t fewest = components;
    for (auto _ : state) {
        if (++frames == kFramesPerScene) {
            state.PauseTiming();
            fewest = std::min(fewest, scene->engine.ComponentCount());
            scene.reset();  // releases the saved data before the next scene takes it
            scene = std::make_unique<PlayScene>();
            if (!scene->Build(error)) {
                state.SkipWithError(error.c_str());
                break;
            }
            frames = 0;
            state.ResumeTiming();
        }
        scene->engine.RunFrame();
    }
    fewest = std::min(fewest, scene->engine.ComponentCount());
    // Both the same: nothing of the scene went away while it was timed.
    state.counters["components"] = static_cast<double>(components);
    state.counters["fewestComponents"] = static_cast<double>(fewest);
}
// FRAMES=n times exactly n frames: under callgrind the instruction counts of two such runs
// give the cost of a frame whatever else the machine is doing.
const bool kRegistered = [] {
    auto* frame = benchmark::RegisterBenchmark("BM_PlayFrameHeroAnd50Walkers", BM_PlayFrameHeroAnd50Walkers);
    frame->Unit(benchmark::kMicrosecond);
    if (const char* frames = std::getenv("FRAMES")) frame->Iterations(std::max(1LL, std::atoll(frames)));
    return true;
}();

}  // namespace
