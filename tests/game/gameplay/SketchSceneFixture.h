// The real game scene playing a level sketch, compiled in-process and built by the real level
// builder, driven by keyboard events on the virtual clock (frames of 1/60 s), with steps
// that wait for what they need rather than counting frames: walking until something holds,
// jumping under a block, running at an enemy and coming down on it.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>

#include "game/data/GameData.h"
#include "game/data/SavedDataFixture.h"
#include "game/data/WorldId.h"
#include "game/enemies/TurtleShield.h"
#include "game/gameplay/GamePlayController.h"
#include "game/gameplay/MainGameScene.h"
#include "game/kinematics/BaseObjectController.h"
#include "game/level/LevelSketchCompiler.h"
#include "game/level/MapAssetManager.h"
#include "game/level/MapLoader.h"
#include "game/level/MapPlacement.h"
#include "game/enemies/BaseEnemyController.h"
#include "game/player/CharacterController.h"
#include "game/player/HeroRig.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/TextFile.h"
#include "platform/input/Input.h"

namespace game::testing_support {

// A walking enemy this near is jumped at: the hero reaches its top on the way down and
// steers over it in the air.
constexpr float kJumpReach = 2.5f;

class SketchSceneTest : public SavedDataTest {
protected:
    void SetUp() override {
        SavedDataTest::SetUp();
        GameData::LoadData();
    }

    // Compiles a level sketch (its map name "level" + `world`), makes it the only level of
    // the catalogue and plays it as the saved world in a freshly loaded game scene.
    testing::AssertionResult Play(const std::string& sketch, const std::string& sourceName, const std::string& world) {
        const SketchCompileResult compiled = LevelSketchCompiler::Compile(sketch, sourceName);
        if (!compiled.Ok()) return testing::AssertionFailure() << compiled.problems.Text();
        if (compiled.mapName != WorldId::MapName(world)) {
            return testing::AssertionFailure() << sourceName << " is named " << compiled.mapName << ", not for world " << world;
        }
        if (!catalogue.AddTextMap(compiled.mapName + ".json", compiled.json)) {
            return testing::AssertionFailure() << "the catalogue refused " << compiled.mapName;
        }
        GameData::world = world;
        std::string error;
        const auto rig = HeroRig::Load(std::string(QUILLORUN_ASSET_DIR) + "/atlas/hero_rig.json", error);
        if (!rig) return testing::AssertionFailure() << error;
        MainGameScene::Register(engine, catalogue, rig);
        engine.scenes().LoadScene(GamePlayController::kGameScene);
        engine.RunFrames(30);  // the grace period of the start and the view settle
        if (GamePlayController::instance == nullptr || !GamePlayController::instance->mapLoader->built()) {
            return testing::AssertionFailure() << sourceName << " was not built";
        }
        return testing::AssertionSuccess();
    }
    // The same from a sketch file under tests/data/levels.
    testing::AssertionResult PlayFile(const std::string& fileName, const std::string& world) {
        const std::string path = std::string(QUILLORUN_SOURCE_DIR) + "/tests/data/levels/" + fileName;
        const std::optional<std::string> sketch = engine::ReadTextFile(path);
        if (!sketch) return testing::AssertionFailure() << path << " cannot be read";
        return Play(*sketch, path, world);
    }

    CharacterController& Hero() const { return *GamePlayController::instance->characterController; }
    BaseObjectController& Body() const { return *Hero().baseObjectController; }
    float HeroX() const { return Hero().transform().position().x; }
    bool Grounded() const { return Body().isColidingBottom; }

    // One frame with A, D and Space held as asked; only changes are sent as key events.
    void Step(bool left, bool right, bool jump) {
        engine.SetInputHook([&] {
            engine::Input& input = engine::Input::Of(engine);
            Send(input, engine::Key::A, left_, left);
            Send(input, engine::Key::D, right_, right);
            Send(input, engine::Key::Space, jump_, jump);
        });
        engine.RunFrame();
        engine.SetInputHook(nullptr);
    }
    // A key pressed for one frame and released in the next.
    void Tap(engine::Key key) {
        for (const bool down : {true, false}) {
            engine.SetInputHook([&] {
                engine::Input& input = engine::Input::Of(engine);
                if (down) {
                    input.KeyDown(key);
                } else {
                    input.KeyUp(key);
                }
            });
            engine.RunFrame();
            engine.SetInputHook(nullptr);
        }
    }
    void Idle(int frames) {
        for (int i = 0; i < frames; ++i) Step(false, false, false);
    }

    // The object the builder placed for a cell, or null.
    engine::GameObject* Placed(MapPlacement::Kind kind, int column, int row) const {
        for (const MapPlacement& placement : GamePlayController::instance->mapLoader->placements()) {
            if (placement.kind == kind && placement.column == column && placement.row == row) {
                return placement.instance.Get();
            }
        }
        return nullptr;
    }
    BaseEnemyController* EnemyAt(int column, int row) const {
        engine::GameObject* enemy = Placed(MapPlacement::Kind::Enemy, column, row);
        return enemy != nullptr ? enemy->GetComponent<BaseEnemyController>() : nullptr;
    }

    // The one shell lying or sliding in the scene.
    TurtleShield* Shell() {
        for (engine::GameObject* root : engine.scenes().activeScene().RootObjects()) {
            if (!root->activeInHierarchy()) continue;
            if (auto* shell = root->GetComponent<TurtleShield>()) return shell;
        }
        return nullptr;
    }

    // Jumps straight up under whatever is overhead and waits for the landing.
    // A full jump: the key is held until the hero stops rising.
    testing::AssertionResult JumpAndLand() {
        Step(false, false, true);
        for (int i = 0; i < 300 && Body().vectorSpeed.y > 0.0f; ++i) Step(false, false, true);
        Step(false, false, false);
        for (int i = 0; i < 300 && !Grounded(); ++i) Step(false, false, false);
        if (!Grounded()) return testing::AssertionFailure() << "the hero never landed after its jump";
        return testing::AssertionSuccess();
    }

    // Runs at `enemy` and comes down on it: jumps when it is within reach ahead and steers
    // over it in the air, until `done` holds. Fails if the hero is hurt on the way.
    testing::AssertionResult StompOn(const engine::GameObject& enemy, const std::function<bool()>& done) {
        const PlayerState state = Hero().currentState;
        for (int frame = 0; frame < 1200; ++frame) {
            if (done()) {
                Step(false, false, false);
                return testing::AssertionSuccess();
            }
            if (Hero().isDie || Hero().currentState != state) {
                return testing::AssertionFailure() << "the hero was hurt running at the enemy at x "
                                                   << enemy.transform().position().x << " (hero at " << HeroX() << ")";
            }
            const float ahead = enemy.transform().position().x - HeroX();
            const bool jump = Grounded() ? (!jump_ && std::fabs(ahead) <= kJumpReach) : jump_;
            Step(ahead < -0.05f, ahead > 0.05f, jump);
        }
        return testing::AssertionFailure() << "no stomp within 20 s; the enemy is at x "
                                           << enemy.transform().position().x << ", the hero at " << HeroX();
    }

    // Kicks a resting shell from its left, so that it slides right: drifts left of it in the
    // air, then walks into it. Fails if the hero's power state changes on the way.
    testing::AssertionResult KickFromTheLeft(const TurtleShield& shell) {
        const PlayerState state = Hero().currentState;
        const float clearance = Body().boxSize.x * 0.5f + 0.5f;
        for (int frame = 0; frame < 600 && !shell.isMoving; ++frame) {
            if (Hero().currentState != state || Hero().isDie) {
                return testing::AssertionFailure() << "hurt before the kick, frame " << frame;
            }
            const float shellX = shell.transform().position().x;
            if (!Grounded()) {
                Step(HeroX() > shellX - clearance, false, false);
            } else if (HeroX() < shellX) {
                Step(false, true, false);
            } else {
                Step(true, false, true);  // right of it: over it to the left
            }
        }
        Step(false, false, false);
        if (!shell.isMoving) return testing::AssertionFailure() << "the hero's touch never kicked the shell";
        return testing::AssertionSuccess();
    }

    // Walks right (or left) until `done` holds.
    testing::AssertionResult WalkUntil(bool right, const std::function<bool()>& done, const char* what) {
        for (int frame = 0; frame < 1200 && !done(); ++frame) {
            if (Hero().isDie) return testing::AssertionFailure() << "the hero died walking until " << what;
            Step(!right, right, false);
        }
        Step(false, false, false);
        if (!done()) return testing::AssertionFailure() << "not within 20 s: " << what << " (hero at " << HeroX() << ")";
        return testing::AssertionSuccess();
    }

    MapAssetManager catalogue = MapAssetManager::WithDefaultThemes();
    engine::Engine engine;  // frames of 1/60 s, as on a phone

private:
    static void Send(engine::Input& input, engine::Key key, bool& held, bool wanted) {
        if (held == wanted) return;
        if (wanted) {
            input.KeyDown(key);
        } else {
            input.KeyUp(key);
        }
        held = wanted;
    }

    bool left_ = false;
    bool right_ = false;
    bool jump_ = false;
};

}  // namespace game::testing_support
