// A small stage for the hero's projectiles: the real weapon templates registered, a 0.02 s
// frame (one physics step per frame), and helpers for enemies, pick-ups, solid boxes and
// for finding the end bursts.
#pragma once

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "game/enemies/EnemyHealth.h"
#include "game/level/GameLayers.h"
#include "game/player/BasePlayerBullet.h"
#include "game/player/PlayerBulletTemplates.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace game::testing_support {

class BulletTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.02f;

    BulletTest() { PlayerBulletTemplates::Register(engine); }

    engine::Engine engine{std::make_unique<engine::VirtualClock>(kFrame)};
    // Who each enemy's death was dealt by, in order.
    std::vector<engine::GameObject*> deaths;

    engine::GameObject& Box(const std::string& name, engine::Vector3 centre, engine::Vector2 size, int layer,
                            bool trigger) {
        engine::GameObject& object = engine.CreateObject(name);
        object.SetLayer(layer);
        object.transform().SetPosition(centre);
        auto& box = object.AddComponent<engine::BoxCollider2D>();
        box.SetSize(size);
        box.SetTrigger(trigger);
        return object;
    }

    // An enemy's contact box on "Monster" with its hit points, built switched off and woken
    // as a template would be.
    EnemyHealth& Enemy(engine::Vector3 centre, int hitPoints, engine::Vector2 size = {0.5f, 0.5f}) {
        engine::GameObject& object = engine.CreateObject("enemy");
        object.SetActive(false);
        object.SetLayer(GameLayers::kMonster);
        object.transform().SetPosition(centre);
        auto& box = object.AddComponent<engine::BoxCollider2D>();
        box.SetSize(size);
        box.SetTrigger(true);
        auto& health = object.AddComponent<EnemyHealth>();
        health.numberHealth = hitPoints;
        health.OnDie = [this](engine::GameObject* source) { deaths.push_back(source); };
        object.SetActive(true);
        return health;
    }

    engine::GameObject& Ground(engine::Vector3 centre, engine::Vector2 size) {
        return Box("ground", centre, size, GameLayers::kGround, false);
    }

    // A projectile of a weapon at `position`, fired in `direction`, as the hero does it.
    BasePlayerBullet& Fire(int weapon, engine::Vector3 position, int direction) {
        return FireTemplate(PlayerBulletTemplates::PathOf(weapon), position, direction);
    }

    BasePlayerBullet& FireTemplate(const std::string& path, engine::Vector3 position, int direction) {
        engine::GameObject* object = engine.pool().Spawn(path);
        EXPECT_NE(object, nullptr) << path;
        object->transform().SetPosition(position);
        auto* bullet = object->GetComponent<BasePlayerBullet>();
        EXPECT_NE(bullet, nullptr) << path;
        bullet->Init(direction);
        return *bullet;
    }

    // The bursts of a kind on screen now.
    std::vector<engine::GameObject*> ActiveEffects(const std::string& path) {
        std::vector<engine::GameObject*> found;
        for (engine::GameObject* object : engine.scenes().activeScene().RootObjects()) {
            if (object->name() == path && object->activeSelf()) found.push_back(object);
        }
        return found;
    }

    static bool InPool(const BasePlayerBullet& bullet) { return !bullet.gameObject().activeSelf(); }

    void RunSeconds(float seconds) { engine.RunFrames(static_cast<int>(seconds / kFrame + 0.5f)); }

    // Runs frames until the projectile is back in the pool, at most `limit` seconds; answers
    // the seconds it took.
    float RunUntilPooled(const BasePlayerBullet& bullet, float limit) {
        float elapsed = 0.0f;
        while (!InPool(bullet) && elapsed < limit) {
            engine.RunFrame();
            elapsed += kFrame;
        }
        return elapsed;
    }
};

}  // namespace game::testing_support
