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

#include "bench_play_scene.h"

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
struct PlayScene : bench::PlayScene {
    bool Build(std::string& error) {
        if (!Start(error)) return false;
        SpawnWalkers();
        engine.RunFrames(30);  // everyone on the ground and walking
        return true;
    }

    void SpawnWalkers() {
        for (int i = 0; i < kWalkers; ++i) {
            engine::GameObject& walker = engine.CreateObject("walker" + std::to_string(i));
            walker.SetActive(false);
            walker.SetLayer(game::GameLayers::kMonster);
            walker.transform().SetPosition(GroundSpot(i));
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
};

void BM_PlayFrameHeroAnd50Walkers(benchmark::State& state) {
    engine::Log::SetDebugEnabled(false);
    int fewestWalking = 0;
    const auto scene =
        bench::TimeFrames<PlayScene>(state, [](const PlayScene& timed) { return timed.Walking(); }, fewestWalking);
    if (!scene) return;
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
