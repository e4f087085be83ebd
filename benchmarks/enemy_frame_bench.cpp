// One frame of play on level 1-1 with the hero and 50 real enemies awake: walking mushrooms
// from the level catalogue's template (body, turner, health, stomp detector, contact damage,
// animator and look), woken at once and spread over the ground, on the virtual clock at 60
// frames a second. The companion of the frame benchmark with bare walking bodies.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "bench_play_scene.h"

#include "game/data/DataManager.h"
#include "game/data/GameData.h"
#include "game/enemies/BaseEnemyController.h"
#include "game/gameplay/GamePlayController.h"
#include "game/kinematics/BaseObjectController.h"
#include "game/gameplay/MainGameScene.h"
#include "game/level/CatalogueTemplates.h"
#include "game/level/MapAssetManager.h"
#include "game/player/CharacterController.h"
#include "game/player/HeroRig.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/ObjectPool.h"
#include "platform/prefs/MemoryPreferenceStore.h"

namespace {

constexpr int kEnemies = 50;
struct EnemyScene : bench::PlayScene {
    bool Build(std::string& error) {
        if (!Start(error)) return false;
        for (int i = 0; i < kEnemies; ++i) {
            const engine::Vector3 at = GroundSpot(i);
            engine::GameObject* enemy = engine.pool().Spawn(game::CatalogueTemplates::PathOf("mushroom"), at);
            if (enemy == nullptr) {
                error = "no mushroom template";
                return false;
            }
            if (auto* controller = enemy->GetComponent<game::BaseEnemyController>()) controller->Active();
            // Turning back at ledges keeps all fifty on the ground and awake for the whole run;
            // otherwise they walk into the gaps and are switched off below the map.
            if (auto* body = enemy->GetComponent<game::BaseObjectController>()) body->isAvoidFalling = true;
            enemies.push_back(enemy);
        }
        engine.RunFrames(30);  // everyone on the ground and walking
        return true;
    }

    int Awake() const {
        int awake = 0;
        for (const engine::GameObject* enemy : enemies) {
            const auto* controller = enemy->GetComponent<game::BaseEnemyController>();
            if (enemy->activeSelf() && controller != nullptr && controller->isActive) ++awake;
        }
        return awake;
    }

    std::vector<engine::GameObject*> enemies;
};

void BM_PlayFrameHeroAnd50Enemies(benchmark::State& state) {
    engine::Log::SetDebugEnabled(false);
    int fewestAwake = 0;
    const auto scene =
        bench::TimeFrames<EnemyScene>(state, [](const EnemyScene& timed) { return timed.Awake(); }, fewestAwake);
    if (!scene) return;
    state.counters["fewestAwake"] = fewestAwake;
}

// FRAMES=n times exactly n frames, as in the frame benchmark: for counting a frame's
// instructions under callgrind.
const bool kRegistered = [] {
    auto* frame = benchmark::RegisterBenchmark("BM_PlayFrameHeroAnd50Enemies", BM_PlayFrameHeroAnd50Enemies);
    frame->Unit(benchmark::kMicrosecond);
    if (const char* frames = std::getenv("FRAMES")) frame->Iterations(std::max(1LL, std::atoll(frames)));
    return true;
}();

}  // namespace
