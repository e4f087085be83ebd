// The game scene on the build's level 1-1, on the virtual clock at 60 frames a second, in an
// in-memory save, with the hero standing by and taking no hits (as on the finish pole) so
// that no death reloads the scene in the middle of a measurement. The frame benchmarks put
// their bodies on it at the ground spots below.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "game/data/DataManager.h"
#include "game/data/GameData.h"
#include "game/gameplay/GamePlayController.h"
#include "game/gameplay/MainGameScene.h"
#include "game/level/MapAssetManager.h"
#include "game/player/CharacterController.h"
#include "game/player/HeroRig.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Vector.h"
#include "platform/prefs/MemoryPreferenceStore.h"

namespace bench {

class PlayScene {
public:
    PlayScene() = default;
    PlayScene(const PlayScene&) = delete;
    PlayScene& operator=(const PlayScene&) = delete;
    ~PlayScene() { game::DataManager::Release(store); }

    // Loads the levels and the rig, starts the game scene; false with the reason otherwise.
    bool Start(std::string& error) {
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
        game::GamePlayController::instance->characterController->isAutoMove = true;
        return true;
    }

    // The i-th of 50 spots just above 1-1's ground: columns 8 to 27, then 34 and on, unbroken
    // ground away from the hero's start.
    static engine::Vector3 GroundSpot(int i) {
        constexpr float kCell = 0.56f;
        constexpr float kMapLeft = -10.0f;
        constexpr float kGroundTop = -5.26f + 2 * kCell;  // two rows of ground under the bottom edge
        const int column = i < 20 ? 8 + i : 34 + (i - 20);
        return {kMapLeft + (static_cast<float>(column) + 0.5f) * kCell, kGroundTop + 0.3f, 0.0f};
    }

    engine::MemoryPreferenceStore store;
    game::MapAssetManager catalogue = game::MapAssetManager::WithDefaultThemes();
    engine::Engine engine{std::make_unique<engine::VirtualClock>(1.0 / 60.0)};
};

// The level's clock runs out after 300 s of play (18,000 frames), which ends the attempt and
// takes the bodies away: a fast run would time a different, emptier scene. The scene is built
// afresh, off the clock, well before that.
constexpr std::int64_t kFramesPerScene = 6000;
// How often the bodies still in play are counted, off the clock.
constexpr std::int64_t kFramesPerCount = 600;

// Times one frame of a Scene (a PlayScene with Build(error)) per iteration of `state`.
// `inPlay(scene)` counts the bodies still in play; the fewest seen, counted off the clock, go
// into `fewestInPlay`. Gives the scene last timed, or nothing after an error told to `state`.
template <typename Scene, typename InPlay>
std::unique_ptr<Scene> TimeFrames(benchmark::State& state, InPlay inPlay, int& fewestInPlay) {
    std::string error;
    auto scene = std::make_unique<Scene>();
    if (!scene->Build(error)) {
        state.SkipWithError(error.c_str());
        return nullptr;
    }
    std::int64_t frames = 0;
    fewestInPlay = inPlay(*scene);
    for (auto _ : state) {
        if (++frames % kFramesPerCount == 0) {
            state.PauseTiming();
            fewestInPlay = std::min(fewestInPlay, inPlay(*scene));
            if (frames == kFramesPerScene) {
                scene.reset();  // releases the saved data before the next scene takes it
                scene = std::make_unique<Scene>();
                if (!scene->Build(error)) {
                    state.SkipWithError(error.c_str());
                    return nullptr;
                }
                frames = 0;
            }
            state.ResumeTiming();
        }
        scene->engine.RunFrame();
    }
    fewestInPlay = std::min(fewestInPlay, inPlay(*scene));
    return scene;
}

}  // namespace bench
