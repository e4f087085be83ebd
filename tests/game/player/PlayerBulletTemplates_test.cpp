// The six weapon templates: each spawns from the pool, faces and flies the way it was
// fired, ends on an enemy (killing one with 1 hit point) or on a pick-up with its burst,
// and falls out of the world without it. The projectiles' layer meets only what it should.
#include "game/player/PlayerBulletTemplates.h"

#include <filesystem>
#include <gtest/gtest.h>

#include "BulletFixture.h"
#include "game/player/BulletEffect.h"
#include "platform/engine/Log.h"
#include "platform/render/SpriteRenderer.h"

namespace game {
namespace {

using engine::Vector3;

// One row for each weapon the tests loop over. The name only labels failures, while effect is the
// pool path under which the weapon's burst is spawned and looked up.
struct Weapon {
    int id;
    const char* name;
    const char* effect;
    bool stoppedByContact;  // the star flies through whatever it meets
};

const Weapon kWeapons[] = {
    {0, "fireball", PlayerBulletTemplates::kEffectFire, true},
    {1, "flame dart", PlayerBulletTemplates::kEffectFire, true},
    {2, "boomerang", PlayerBulletTemplates::kEffectSpark, true},
    {3, "heavy ball", PlayerBulletTemplates::kEffectSmoke, true},
    {4, "star", PlayerBulletTemplates::kEffectSpark, false},
    {5, "ice shard", PlayerBulletTemplates::kEffectIce, true},
};

class PlayerBulletTemplatesTest : public testing_support::BulletTest {};

TEST_F(PlayerBulletTemplatesTest, EveryWeaponSpawnsFacesAndFliesTheWayItWasFired) {
    // Position is the centre and the second pair the size, so the ground's top lies at y = 0 and
    // it reaches from x = -40 to 40, half a unit under the firing point.
    Ground({0, -0.5f, 0}, {80, 1});  // the balls hop on it; the others fly above it
    for (const Weapon& weapon : kWeapons) {
        for (int direction : {1, -1}) {
            SCOPED_TRACE(testing::Message() << weapon.name << " fired " << (direction == 1 ? "right" : "left"));
            EXPECT_EQ(PlayerBulletTemplates::PathOf(weapon.id), "Player/Weapon" + std::to_string(weapon.id));
            BasePlayerBullet& bullet = Fire(weapon.id, {0, 0.5f, 0}, direction);
            // The x scale carries the facing, 1 to the right and -1 to the left, so the picture is
            // mirrored rather than rotated.
            EXPECT_EQ(bullet.transform().localScale(), (Vector3{static_cast<float>(direction), 1, 1}));
            EXPECT_EQ(bullet.timeOut, static_cast<float>(bullet.timeLife));
            EXPECT_NE(bullet.gameObject().GetComponentInChildren<engine::SpriteRenderer>(), nullptr) << "it is drawn";
            RunSeconds(0.4f);
            ASSERT_FALSE(InPool(bullet));
            // Multiplying by the direction lets one check serve both ways: a shot at x = -2 fired
            // left gives 2, which passes. To get beyond 1.5 in 0.4 seconds a shot must average
            // more than 3.75 units a second.
            EXPECT_GT(bullet.transform().position().x * static_cast<float>(direction), 1.5f);
            EXPECT_EQ(bullet.transform().localScale(), (Vector3{static_cast<float>(direction), 1, 1}));
            // Waiting for the pool here also clears the scene before the next direction or weapon
            // is fired. The ten seconds are only a cap, so a shot that never ended fails the next
            // check instead of hanging the test.
            RunUntilPooled(bullet, 10.0f);
            EXPECT_TRUE(InPool(bullet)) << "its life ends it";
        }
    }
}

TEST_F(PlayerBulletTemplatesTest, AShotKillsAOnePointEnemyAndVanishesWithItsBurst) {
    for (const Weapon& weapon : kWeapons) {
        SCOPED_TRACE(weapon.name);
        // The list is shared by all turns of the loop, so a death left from the weapon before
        // would end the frame loop at once.
        deaths.clear();
        EnemyHealth& enemy = Enemy({1, 0.5f, 0}, 1);
        BasePlayerBullet& bullet = Fire(weapon.id, {0, 0.5f, 0}, 1);
        // Weapons differ in speed, so the loop runs until the first death and gives up after 50
        // frames.
        for (int frame = 0; frame < 50 && deaths.empty(); ++frame) engine.RunFrame();
        ASSERT_EQ(deaths.size(), 1u) << "killed";
        // The source may be the shot's own object or one of its children, since the part that
        // touches the enemy need not be the root.
        EXPECT_TRUE(deaths[0] == &bullet.gameObject() || deaths[0]->transform().IsChildOf(bullet.transform()))
            << "the shot is the source";
        EXPECT_EQ(InPool(bullet), weapon.stoppedByContact);
        if (weapon.stoppedByContact) {
            const auto bursts = ActiveEffects(weapon.effect);
            ASSERT_EQ(bursts.size(), 1u);
            // The pooled shot is only put away, not destroyed, so its position can still be read
            // and compared with the burst's.
            EXPECT_NEAR(bursts[0]->transform().position().x, bullet.transform().position().x, 1e-4f);
        } else {
            // The star is still flying after its kill and has to be put away by hand, or it would
            // stay in the scene during the ice shard's turn.
            bullet.DestroyBullet(false);
        }
        enemy.gameObject().Destroy();
        // Weapons share effects: the fireball and the flame dart both use the fire burst. If the
        // first burst were still active, the dart's turn would count 2 bursts instead of 1.
        engine.RunFrames(20);
        EXPECT_TRUE(ActiveEffects(weapon.effect).empty()) << "the burst went back to the pool";
    }
}

TEST_F(PlayerBulletTemplatesTest, APickUpEndsAShotAndTheHeroOrTheActivationZoneDoNot) {
    Ground({0, -0.5f, 0}, {40, 1});  // the balls hop along it, under the coin's top
    // The hero's box covers x from -0.3 to 0.3 and every shot starts at x = 0, so each one begins
    // inside it.
    Box("hero", {0, 0.5f, 0}, {0.6f, 1}, GameLayers::kPlayer, false);
    // The zone covers x from -15 to 15 and y from -5 to 5, so a shot is inside it for the whole of
    // its turn.
    Box("activation zone", {0, 0, 0}, {30, 10}, GameLayers::kActiveMonster, true);
    // The coin covers x from 1.3 to 1.7 and y from 0 to 0.8, across the path of a shot fired at
    // 0.5. It is placed once and has to stop each weapon in turn, so a shot must leave it
    // standing.
    Box("coin", {1.5f, 0.4f, 0}, {0.4f, 0.8f}, GameLayers::kItem, true);
    for (const Weapon& weapon : kWeapons) {
        SCOPED_TRACE(weapon.name);
        BasePlayerBullet& bullet = Fire(weapon.id, {0, 0.5f, 0}, 1);
        // Checked early, before the coin can explain an ending: a shot that counted the hero or
        // the zone as a contact would already be in the pool.
        engine.RunFrames(5);
        EXPECT_FALSE(InPool(bullet)) << "fired out of the hero, inside the activation zone";
        RunSeconds(0.5f);
        EXPECT_EQ(InPool(bullet), weapon.stoppedByContact) << "the coin is in the way";
        if (!InPool(bullet)) bullet.DestroyBullet(false);
        engine.RunFrames(20);
    }
}

TEST_F(PlayerBulletTemplatesTest, FallingBelowTheWorldPutsEveryShotAwayWithoutItsBurst) {
    for (const Weapon& weapon : kWeapons) {
        SCOPED_TRACE(weapon.name);
        BasePlayerBullet& bullet = Fire(weapon.id, {0, -9.95f, 0}, 1);
        // The shot is carried across y = -10 by hand and gets a single frame, so its ending comes
        // from the height and not from its lifetime, which the first test shows to be longer than
        // 0.4 seconds.
        bullet.transform().SetPosition({0, -10.05f, 0});
        engine.RunFrame();
        EXPECT_TRUE(InPool(bullet));
        EXPECT_TRUE(ActiveEffects(weapon.effect).empty());
    }
}

TEST_F(PlayerBulletTemplatesTest, TheBurstGrowsAndFadesThenGoesBackToThePool) {
    engine::GameObject* burst = engine.pool().Spawn(PlayerBulletTemplates::kEffectFire, {2, 3, 0});
    ASSERT_NE(burst, nullptr);
    auto* effect = burst->GetComponent<BulletEffect>();
    auto* picture = burst->GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(effect, nullptr);
    // The alpha is read through picture below, so it must be the very renderer that the effect
    // fades.
    ASSERT_EQ(effect->picture, picture);
    EXPECT_EQ(burst->transform().localScale().x, effect->startScale);
    float lastScale = effect->startScale;
    float lastAlpha = 1.0f;
    int frames = 0;
    while (burst->activeSelf() && frames < 100) {
        engine.RunFrame();
        ++frames;
        // The frame that puts the burst away is counted but not compared, since growth and fading
        // are only promised while it is active.
        if (!burst->activeSelf()) break;
        EXPECT_GT(burst->transform().localScale().x, lastScale);
        EXPECT_LT(picture->color.a, lastAlpha);
        lastScale = burst->transform().localScale().x;
        lastAlpha = picture->color.a;
    }
    EXPECT_NEAR(static_cast<float>(frames) * kFrame, effect->duration, kFrame + 1e-4f);
    EXPECT_EQ(engine.pool().IdleCount(PlayerBulletTemplates::kEffectFire), 1);

    // The one idle burst is handed out again, so effect and picture, fetched from the first spawn,
    // still point at the object checked here. Scale and alpha must have been reset from their
    // faded end values.
    burst = engine.pool().Spawn(PlayerBulletTemplates::kEffectFire, {0, 0, 0});
    EXPECT_EQ(burst->transform().localScale().x, effect->startScale) << "it starts afresh";
    EXPECT_EQ(picture->color.a, 1.0f);
}

TEST_F(PlayerBulletTemplatesTest, EveryPictureAndShopIconHasItsDrawing) {
    const std::filesystem::path art = std::filesystem::path(QUILLORUN_SOURCE_DIR) / "assets/art";
    // A sprite name is a path below assets/art without its extension, so the icon of weapon 2 is
    // looked up as ui/icon_weapon2.svg.
    auto drawn = [&](const std::string& sprite) { return std::filesystem::exists(art / (sprite + ".svg")); };
    for (const Weapon& weapon : kWeapons) {
        SCOPED_TRACE(weapon.name);
        BasePlayerBullet& bullet = Fire(weapon.id, {0, 0, 0}, 1);
        const auto* picture = bullet.gameObject().GetComponentInChildren<engine::SpriteRenderer>();
        ASSERT_NE(picture, nullptr);
        EXPECT_TRUE(drawn(picture->sprite())) << picture->sprite();
        EXPECT_TRUE(drawn("ui/icon_weapon" + std::to_string(weapon.id)));
        engine::GameObject* burst = engine.pool().Spawn(weapon.effect);
        ASSERT_NE(burst, nullptr);
        EXPECT_TRUE(drawn(burst->GetComponent<engine::SpriteRenderer>()->sprite()));
    }
}

TEST_F(PlayerBulletTemplatesTest, TheProjectilesLayerMeetsGroundPickUpsAndEnemiesOnly) {
    const engine::Physics2D& physics = engine.physics();
    const int shot = GameLayers::kPlayerBullet;
    EXPECT_EQ(engine::Layers::LayerToName(shot), "PlayerBullet");
    // Every layer is tried, not just the three allowed ones, so a layer that starts to meet the
    // shots fails here until it is added to the condition.
    for (int layer = 0; layer < engine::Layers::kCount; ++layer) {
        SCOPED_TRACE(layer);
        const bool meets = layer == GameLayers::kGround || layer == GameLayers::kItem || layer == GameLayers::kMonster;
        EXPECT_EQ(physics.LayersCollide(shot, layer), meets);
    }
    EXPECT_TRUE(physics.LayersCollide(GameLayers::kPlayer, GameLayers::kMonster)) << "other rows are left alone";
}

TEST_F(PlayerBulletTemplatesTest, AnUnknownWeaponIsLoggedAndFiresWeaponZero) {
    // These are the two ids just outside the valid range, which runs from 0 to kWeaponCount - 1.
    for (int weapon : {-1, PlayerBulletTemplates::kWeaponCount}) {
        // A fresh capture each turn keeps the message about -1 from being searched when the second
        // id is checked.
        engine::ScopedLogCapture log;
        EXPECT_EQ(PlayerBulletTemplates::PathOf(weapon), "Player/Weapon0");
        EXPECT_TRUE(log.Contains("no weapon " + std::to_string(weapon))) << weapon;
    }
}

}  // namespace
}  // namespace game
