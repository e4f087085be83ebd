// A hero from its real template on a strip of ground, in a fresh save, with a recording
// sound device and a test projectile at "Player/Weapon0". Frames are one physics step long
// (0.02 s), so frame counts are game time. Optional: the scene's gameplay controller.
// Fresh() starts a new world (engine and all) for the next row of a table.
#pragma once

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "game/data/SavedDataFixture.h"
#include "game/gameplay/GamePlayController.h"
#include "game/gameplay/SoundController.h"
#include "game/kinematics/BaseObjectController.h"
#include "game/level/GameLayers.h"
#include "game/player/BasePlayerBullet.h"
#include "game/player/CharacterController.h"
#include "game/player/HeroTemplate.h"
#include "game/player/InputController.h"
#include "platform/audio/Audio.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace game::testing_support {

// A projectile that only notes how it was launched.
class TestBullet final : public BasePlayerBullet {
public:
    static inline std::vector<int> launches;
    void Init(int direction) override {
        BasePlayerBullet::Init(direction);
        launches.push_back(direction);
    }
};

class HeroTest : public SavedDataTest {
protected:
    static constexpr float kGroundTop = 0.0f;
    static constexpr float kFrame = 0.02f;

    void SetUp() override {
        GameLayers::Define();
        Fresh();
    }

    void Fresh() {
        SavedDataTest::SetUp();  // the run's fields as at process start
        hero = nullptr;
        body = nullptr;
        input = nullptr;
        engine_.reset();  // the old world goes first: the sound player is one per process
        engine_ = std::make_unique<engine::Engine>(std::make_unique<engine::VirtualClock>(kFrame));
        sound = std::make_shared<engine::RecordingAudioDevice>();
        TestBullet::launches.clear();
        engine::Audio::Of(engine()).SetDevice(sound);
        SoundController::Create(engine());
        HeroTemplate::Register(engine());
        engine().templates().Register("Player/Weapon0", [](engine::GameObject& root) {
            root.AddComponent<engine::BoxCollider2D>().SetTrigger(true);
            root.AddComponent<TestBullet>();
        });
        Ground(-20.0f, 20.0f);
    }

    // Solid ground whose top is at y = 0 between two x.
    engine::GameObject& Ground(float left, float right, float top = kGroundTop) {
        engine::GameObject& ground = engine().CreateObject("ground");
        ground.SetLayer(GameLayers::kGround);
        ground.transform().SetPosition({(left + right) * 0.5f, top - 0.5f, 0.0f});
        auto& box = ground.AddComponent<engine::BoxCollider2D>();
        box.SetStatic(true);
        box.SetSize({right - left, 1.0f});
        return ground;
    }

    // The hero standing at x on the ground, awake and settled.
    CharacterController& Hero(float x = 0.0f) {
        engine::GameObject* object =
            engine().InstantiateInactive(std::string(HeroTemplate::kPath), engine().scenes().activeScene());
        EXPECT_NE(object, nullptr);
        object->transform().SetPosition({x, kGroundTop + 0.3f, -5.0f});
        object->SetActive(true);
        hero = object->GetComponent<CharacterController>();
        body = hero->baseObjectController;
        input = hero->inputController;
        engine().RunFrames(3);
        return *hero;
    }

    GamePlayController& Gameplay() {
        engine::GameObject& object = engine().CreateObject("GamePlayController");
        object.SetActive(false);
        auto& gameplay = object.AddComponent<GamePlayController>();
        gameplay.characterController = hero;
        gameplay.showPanelWorldStart = [] {};  // the tests start play themselves
        object.SetActive(true);
        return gameplay;
    }

    // A plain object somewhere, standing in for whatever hurts the hero.
    engine::GameObject& Thing(float x, float y = 0.3f) {
        engine::GameObject& thing = engine().CreateObject("thing");
        thing.transform().SetPosition({x, y, 0.0f});
        return thing;
    }

    int Played(const std::string& clip) const {
        int count = 0;
        for (const auto& played : sound->played) count += played.clip == clip ? 1 : 0;
        return count;
    }

    float ScaleY() const { return hero->transform().localScale().y; }

    void RunSeconds(float seconds) { engine().RunFrames(static_cast<int>(seconds / kFrame + 0.5f)); }
    // Past the second of grace every Reset gives.
    void PastResetGrace() { RunSeconds(CharacterController::kResetGrace + kFrame); }

    engine::Engine& engine() { return *engine_; }

    std::unique_ptr<engine::Engine> engine_;
    std::shared_ptr<engine::RecordingAudioDevice> sound;
    CharacterController* hero = nullptr;
    BaseObjectController* body = nullptr;
    InputController* input = nullptr;
};

}  // namespace game::testing_support
