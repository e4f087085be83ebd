// A small stage for enemy tests: one physics step per frame, solid ground, the activation
// zone, the enemy templates, the real hero (or a hero-like body on the layer "Player") and
// the game's sound player recording what it plays.
#pragma once

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "game/data/SavedDataFixture.h"
#include "game/enemies/EnemyTemplates.h"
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

namespace game::testing_support {

class EnemyStage : public SavedDataTest {
protected:
    static constexpr float kFloorTop = 0.0f;

    void SetUp() override {
        SavedDataTest::SetUp();
        GameLayers::Define();
        engine::Audio::Of(engine).SetDevice(device);
        SoundController::Create(engine);
        EnemyTemplates::Register(engine);
        HeroTemplate::Register(engine);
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
    void Floor(float left = -20.0f, float right = 20.0f) {
        Solid({(left + right) * 0.5f, kFloorTop - 0.5f, 0.0f}, {right - left, 1.0f});
    }

    // The activation zone, off until switched on, like the one the level builder starts.
    engine::GameObject& Zone(engine::Vector3 centre, engine::Vector2 size, bool on = true) {
        engine::GameObject& zone = engine.CreateObject("MapActiveMonster");
        zone.SetLayer(GameLayers::kActiveMonster);
        auto& trigger = zone.AddComponent<engine::BoxCollider2D>();
        trigger.SetTrigger(true);
        trigger.SetSize(size);
        zone.transform().SetPosition(centre);
        zone.SetActive(on);
        return zone;
    }

    // An enemy of the catalogue, its box resting on the floor at x.
    engine::GameObject& Enemy(const std::string& field, float x, float boxHeight) {
        engine::GameObject* enemy =
            engine.pool().Spawn(CatalogueTemplates::PathOf(field), {x, kFloorTop + boxHeight * 0.5f, 0.0f});
        EXPECT_NE(enemy, nullptr) << field;
        return *enemy;
    }

    // A body shaped like the small hero: a trigger on "Player", with a kinematic body that is
    // off (tests set its speed) unless asked to move.
    BaseObjectController& HeroBody(engine::Vector3 at, bool moving = false) {
        engine::GameObject& hero = engine.CreateObject("hero");
        hero.SetActive(false);
        hero.SetLayer(GameLayers::kPlayer);
        hero.transform().SetPosition(at);
        auto& box = hero.AddComponent<engine::BoxCollider2D>();
        box.SetTrigger(true);
        box.SetSize(kHeroBox);
        auto& body = hero.AddComponent<BaseObjectController>();
        body.layerNotPass = engine::LayerMask::Of(GameLayers::kGround);
        body.numberRayVertical = 3;
        body.SetEnabled(moving);
        hero.SetActive(true);
        return body;
    }

    // The hero from its template, small, its feet at `feet`, awake and past the grace of its
    // start, so that the first hit counts.
    CharacterController& Hero(engine::Vector3 feet) {
        engine::GameObject* object =
            engine.InstantiateInactive(std::string(HeroTemplate::kPath), engine.scenes().activeScene());
        EXPECT_NE(object, nullptr);
        object->transform().SetPosition({feet.x, feet.y + kHeroBox.y * 0.5f + 0.01f, feet.z});
        object->SetActive(true);
        auto& hero = *object->GetComponent<CharacterController>();
        hero.isSaving = false;
        hero.timeOutSaving = 0.0f;
        return hero;
    }

    int Played(const std::string& clip) const {
        return static_cast<int>(std::count_if(device->played.begin(), device->played.end(),
                                              [&](const auto& played) { return played.clip == clip; }));
    }

    static constexpr engine::Vector2 kHeroBox{0.30f, 0.56f};  // the small hero's body, world units

    engine::Engine engine{std::make_unique<engine::VirtualClock>(0.02)};
    std::shared_ptr<engine::RecordingAudioDevice> device = std::make_shared<engine::RecordingAudioDevice>();
};

}  // namespace game::testing_support
