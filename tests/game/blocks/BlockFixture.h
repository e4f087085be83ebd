// The real hero on a strip of ground (see HeroFixture.h), with the block and item templates
// registered and the scene's gameplay controller, item spawner and coin model, as the game
// scene has them. Frames are one physics step (0.02 s). Fresh() starts a new world.
#pragma once

#include <string>

#include "game/blocks/BlockController.h"
#include "game/blocks/BlockTemplates.h"
#include "game/blocks/ItemSpawnController.h"
#include "game/blocks/ItemTemplates.h"
#include "game/gameplay/GamePlayController.h"
#include "game/level/CatalogueTemplates.h"
#include "platform/engine/ObjectPool.h"
#include "platform/engine/Scene.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/game/player/HeroFixture.h"

namespace game::testing_support {

class BlockTest : public HeroTest {
protected:
    // Where a block's bottom sits above the ground: a jumping hero (apex about 2.4 up)
    // reaches it whatever its size.
    static constexpr float kBlockBottom = 1.6f;

    void SetUp() override {
        HeroTest::SetUp();
        Stage();
    }
    void TearDown() override {
        GamePlayController::instance = nullptr;
        HeroTest::TearDown();
    }

    // A new world with the templates registered, ready for Hero() and Scene().
    void Restart() {
        Fresh();
        Stage();
    }

    // The hero standing at x (HeroFixture), then the scene's controllers around it.
    CharacterController& Play(float x = 0.0f) {
        Hero(x);
        engine::Scene& scene = engine().scenes().activeScene();
        engine::GameObject& object = scene.CreateObject("GamePlayController");
        object.SetActive(false);
        gameplay = &object.AddComponent<GamePlayController>();
        gameplay->characterController = hero;
        gameplay->showPanelWorldStart = [] {};  // no level is built; the test plays itself
        gameplay->itemSpawnController = &ItemTemplates::CreateItemSpawner(scene);
        gameplay->coinModel = &ItemTemplates::CreateCoinModel(scene);
        object.SetActive(true);
        engine().RunFrame();
        return *hero;
    }

    // A catalogue block spawned with its bottom `bottom` above the ground at x.
    BlockController& Block(const std::string& field, float x = 0.0f, float bottom = kBlockBottom) {
        engine::GameObject* object =
            engine().pool().Spawn(CatalogueTemplates::PathOf(field), {x, kGroundTop + bottom + 0.28f, 0.0f});
        EXPECT_NE(object, nullptr) << field;
        return *object->GetComponent<BlockController>();
    }

    // One jump straight up from the ground, until the hero stands again.
    void JumpAndLand() {
        input->Jump();
        engine().RunFrame();
        for (int i = 0; i < 200 && !body->isColidingBottom; ++i) engine().RunFrame();
        ASSERT_TRUE(body->isColidingBottom);
        RunSeconds(0.2f);  // the bump and the head box's rest are over
    }

    static const std::string& SpriteOf(const engine::GameObject& object) {
        return object.GetComponent<engine::SpriteRenderer>()->sprite();
    }

    GamePlayController* gameplay = nullptr;

private:
    void Stage() {
        BlockTemplates::Register(engine());
        ItemTemplates::Register(engine());
    }
};

}  // namespace game::testing_support
