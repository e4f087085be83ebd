// Hit points: damage counts down, each hit flashes the animator, and the death event fires at
// zero and again for every further hit, carrying the source of the last damage.
#include "game/enemies/EnemyHealth.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/animation/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace game {
namespace {

TEST(EnemyHealth, DiesAtZeroAndReportsEveryFurtherHitWithItsSource) {
    engine::Engine engine;
    engine::GameObject& enemy = engine.CreateObject("enemy");
    enemy.SetActive(false);  // configured like a template, then woken
    auto& animator = enemy.AddComponent<engine::Animator>();
    auto& health = enemy.AddComponent<EnemyHealth>();
    health.numberHealth = 2;
    health.animator = &animator;
    std::vector<engine::GameObject*> deaths;
    health.OnDie = [&](engine::GameObject* source) { deaths.push_back(source); };
    enemy.SetActive(true);
    ASSERT_EQ(health.currentHealth, 2);

    engine::GameObject& shell = engine.CreateObject("shell");
    health.TakeDamage(1, &shell);
    EXPECT_TRUE(deaths.empty());
    health.TakeDamage(1, &shell);
    health.TakeDamage(10, nullptr);
    ASSERT_EQ(deaths.size(), 2u);
    EXPECT_EQ(deaths[0], &shell);
    EXPECT_EQ(deaths[1], nullptr);
    EXPECT_EQ(animator.TriggerCount("TakeDamage"), 3);

    enemy.SetActive(false);
    enemy.SetActive(true);
    EXPECT_EQ(health.currentHealth, 2) << "enabling again restores the hit points";
}

TEST(EnemyHealth, IsFoundOnTheObjectOrItsParents) {
    engine::Engine engine;
    engine::GameObject& enemy = engine.CreateObject("enemy");
    auto& health = enemy.AddComponent<EnemyHealth>();
    engine::GameObject& hitbox = engine.CreateObject("hitbox", &enemy.transform());
    engine::GameObject& spikes = engine.CreateObject("spikes");
    EXPECT_EQ(EnemyHealth::FindOnSelfOrParents(hitbox), &health);
    EXPECT_EQ(EnemyHealth::FindOnSelfOrParents(enemy), &health);
    EXPECT_EQ(EnemyHealth::FindOnSelfOrParents(spikes), nullptr);
}

}  // namespace
}  // namespace game
