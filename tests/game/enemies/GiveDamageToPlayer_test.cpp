// Contact damage: a walker running into the hero hits it with itself as the source, and the
// hero decides what the hit does (knocked out, shrunk, ignored in its grace, or the shield
// knocks the walker out instead).
#include "game/enemies/GiveDamageToPlayer.h"

#include <functional>
#include <gtest/gtest.h>

#include "EnemyStage.h"
#include "game/data/GameData.h"
#include "game/enemies/BaseEnemyController.h"

namespace game {
namespace {

struct ContactCase {
    const char* name;
    PlayerState state;
    std::function<void(CharacterController&)> prepare;
    bool heroDies;
    PlayerState stateAfter;
    bool enemyDies;
};

using GiveDamageToPlayerTest = testing_support::EnemyStage;

TEST_F(GiveDamageToPlayerTest, AWalkerRunningIntoTheHeroHitsIt) {
    Floor();
    Zone({0, 1, 0}, {10, 6});
    const ContactCase cases[] = {
        {"a small hero is knocked out", PlayerState::NORMAL, [](CharacterController&) {}, true, PlayerState::NORMAL,
         false},
        {"a big hero shrinks", PlayerState::BIG, [](CharacterController&) {}, false, PlayerState::NORMAL, false},
        {"a hero in its grace is not hurt", PlayerState::NORMAL,
         [](CharacterController& hero) {
             hero.isSaving = true;
             hero.timeOutSaving = 5.0f;
         },
         false, PlayerState::NORMAL, false},
        {"a shielded hero knocks the walker out", PlayerState::NORMAL,
         [](CharacterController& hero) { hero.ActiveItemShield(); }, false, PlayerState::NORMAL, true},
    };
    for (const ContactCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameData::playerState = c.state;
        CharacterController& hero = Hero({0, kFloorTop, 0});
        c.prepare(hero);
        engine::GameObject& mushroom = Enemy("mushroom", 1.0f, EnemyTemplates::kMushroom.boxSize.y);
        auto& enemy = *mushroom.GetComponent<BaseEnemyController>();
        bool hit = false;
        for (int frame = 0; frame < 60 && !hit; ++frame) {
            engine.RunFrame();
            hit = hero.isDie || hero.currentState != c.state || enemy.isDie ||
                  mushroom.transform().position().x < hero.transform().position().x;
        }
        EXPECT_EQ(hero.isDie, c.heroDies);
        EXPECT_EQ(hero.currentState, c.stateAfter);
        EXPECT_EQ(enemy.isDie, c.enemyDies);
        if (c.heroDies || c.stateAfter != c.state) {
            EXPECT_LT(hero.baseObjectController->vectorSpeed.x, 0.0f) << "pushed away from the walker, to the left";
        }
        // The world stands still while the hero shrinks; let it run again.
        for (int frame = 0; frame < 200 && hero.isGrowUp; ++frame) engine.RunFrame();
        ASSERT_FLOAT_EQ(engine.time().timeScale(), 1.0f);
        mushroom.SetActive(false);
        hero.gameObject().SetActive(false);
        GameData::playerState = PlayerState::NORMAL;
    }
}

}  // namespace
}  // namespace game
