// A small stage for the hazard and boss tests: one physics step per frame (0.02 s), solid
// boxes, the activation zone, every hazard, boss and enemy template, the real hero (past the
// grace of its start) held by a gameplay controller as the scene's hero, and the game's sound
// player recording what it plays.
#pragma once

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "game/data/SavedDataFixture.h"
#include "game/enemies/BossTemplates.h"
#include "game/enemies/EnemyTemplates.h"
#include "game/enemies/HazardTemplates.h"
#include "game/gameplay/GamePlayController.h"
#include "game/gameplay/SoundController.h"
#include "game/kinematics/BaseObjectController.h"
#include "game/level/CatalogueTemplates.h"
#include "game/level/GameLayers.h"
#include "game/player/CharacterController.h"
#include "game/player/HeroTemplate.h"
#include "platform/audio/Audio.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"

namespace game::testing_support {

class HazardStage : public SavedDataTest {
protected:
    static constexpr float kFrame = 0.02f;
    static constexpr float kFloorTop = 0.0f;

    void SetUp() override {
        SavedDataTest::SetUp();
        GameLayers::Define();
        engine::Audio::Of(engine).SetDevice(device);
        SoundController::Create(engine);
        HeroTemplate::Register(engine);
        EnemyTemplates::Register(engine);
        BossTemplates::Register(engine);
        engine.RunFrame();
    }

    engine::GameObject& Solid(engine::Vector3 centre, engine::Vector2 size) {
        engine::GameObject& object = engine.CreateObject("solid");
        object.SetLayer(GameLayers::kGround);
        object.transform().SetPosition(centre);
        object.AddComponent<engine::BoxCollider2D>().SetSize(size);
        return object;
    }

    // A long floor whose top is at y = 0.
    void Floor(float left = -30.0f, float right = 30.0f) {
        Solid({(left + right) * 0.5f, kFloorTop - 0.5f, 0.0f}, {right - left, 1.0f});
    }

    // The activation zone, as the level builder switches it on.
    engine::GameObject& Zone(engine::Vector3 centre, engine::Vector2 size) {
        engine::GameObject& zone = engine.CreateObject("MapActiveMonster");
        zone.SetLayer(GameLayers::kActiveMonster);
        auto& trigger = zone.AddComponent<engine::BoxCollider2D>();
        trigger.SetTrigger(true);
        trigger.SetSize(size);
        zone.transform().SetPosition(centre);
        return zone;
    }

    // The hero from its template, its feet at `feet`, out of its start grace, and the
    // scene's gameplay controller holding it.
    CharacterController& Hero(engine::Vector3 feet) {
        engine::GameObject* object =
            engine.InstantiateInactive(std::string(HeroTemplate::kPath), engine.scenes().activeScene());
        EXPECT_NE(object, nullptr);
        object->transform().SetPosition({feet.x, feet.y + 0.3f, feet.z});
        object->SetActive(true);
        hero = object->GetComponent<CharacterController>();
        hero->isSaving = false;
        hero->timeOutSaving = 0.0f;
        engine::GameObject& holder = engine.CreateObject("GamePlayController");
        holder.SetActive(false);
        gameplay = &holder.AddComponent<GamePlayController>();
        gameplay->characterController = hero;
        gameplay->showPanelWorldStart = [] {};  // the tests run the level themselves
        holder.SetActive(true);
        return *hero;
    }

    engine::GameObject& Spawn(const std::string& path, engine::Vector3 at) {
        engine::GameObject* object = engine.pool().Spawn(path, at);
        EXPECT_NE(object, nullptr) << path;
        return *object;
    }

    // The active instances of a template in the scene.
    std::vector<engine::GameObject*> Active(const std::string& path) {
        std::vector<engine::GameObject*> found;
        for (engine::GameObject* object : engine.scenes().activeScene().RootObjects()) {
            if (object->name() == path && object->activeSelf()) found.push_back(object);
        }
        return found;
    }

    int Played(const std::string& clip) const {
        return static_cast<int>(std::count_if(device->played.begin(), device->played.end(),
                                              [&](const auto& played) { return played.clip == clip; }));
    }

    void RunSeconds(float seconds) { engine.RunFrames(static_cast<int>(seconds / kFrame + 0.5f)); }

    engine::Engine engine{std::make_unique<engine::VirtualClock>(kFrame)};
    std::shared_ptr<engine::RecordingAudioDevice> device = std::make_shared<engine::RecordingAudioDevice>();
    CharacterController* hero = nullptr;
    GamePlayController* gameplay = nullptr;
};

}  // namespace game::testing_support
