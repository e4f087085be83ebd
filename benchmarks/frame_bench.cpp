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
#include <vector>

#include "game/data/DataManager.h"
#include "game/data/GameData.h"
#include "game/gameplay/GamePlayController.h"
#include "game/gameplay/MainGameScene.h"
#include "game/kinematics/BaseObjectController.h"
#include "game/kinematics/BaseObjectMove.h"
#include "game/level/GameLayers.h"
#include "game/level/MapAssetManager.h"
#include "game/player/CharacterController.h"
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
        // The hero stands by and takes no hits (as on the finish pole): the level's own enemies
        // would otherwise kill it, and the scene that comes back after a death has no walkers.
        game::GamePlayController::instance->characterController->isAutoMove = true;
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
            walkers.push_back(walker.handle());
        }
    }

    // Walkers still there and switched on.
    int Walking() const {
        int walking = 0;
        for (const engine::ObjectHandle handle : walkers) {
            const engine::GameObject* walker = handle.Get();
            if (walker != nullptr && walker->activeInHierarchy()) ++walking;
        }
        return walking;
    }

    std::vector<engine::ObjectHandle> walkers;

    ~PlayScene() { game::DataManager::Release(store); }
};

// The level's clock runs out after 300 s of play (18,000 frames), which ends the attempt and
// takes the walkers away: a fast run would time a different, emptier scene. The scene is
// built afresh, off the clock, well before that.
constexpr std::int64_t kFramesPerScene = 6000;
// How often the walkers are counted, off the clock.
constexpr std::int64_t kFramesPerCount = 600;

void BM_PlayFrameHeroAnd50Walkers(benchmark::State& state) {
    engine::Log::SetDebugEnabled(false);
    std::string error;
    auto scene = std::make_unique<PlayScene>();
    if (!scene->Build(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    std::int64_t frames = 0;
    int fewestWalking = scene->Walking();
    for (auto _ : state) {
        if (++frames % kFramesPerCount == 0) {
            state.PauseTiming();
            fewestWalking = std::min(fewestWalking, scene->Walking());
            if (frames == kFramesPerScene) {
                scene.reset();  // releases the saved data before the next scene takes it
                scene = std::make_unique<PlayScene>();
                if (!scene->Build(error)) {
                    state.SkipWithError(error.c_str());
                    break;
                }
                frames = 0;
            }
            state.ResumeTiming();
        }
        scene->engine.RunFrame();
    }
    fewestWalking = std::min(fewestWalking, scene->Walking());
    // All of them: no walker went away while the frames were timed.
    state.counters["fewestWalking"] = fewestWalking;
    state.counters["components"] = static_cast<double>(scene->engine.ComponentCount());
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
