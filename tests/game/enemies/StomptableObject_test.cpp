// The stomp detector: where its rays start, and when a hero that a ray meets counts as a
// stomp (wholly above and not rising), including a hero at rest on a ledge over a walker.
#include "game/enemies/StomptableObject.h"

#include <gtest/gtest.h>
#include <vector>

#include "EnemyStage.h"
#include "game/enemies/BaseEnemyController.h"
#include "game/enemies/EnemyHealth.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

struct StomptableObjectTest : testing_support::EnemyStage {
    // A still, stompable box at the origin, with its own tally of stomps.
    StomptableObject& Target(Vector2 boxSize, Vector2 offset = {}, Vector3 scale = Vector3::One(), int numberRay = 3) {
        GameObject& object = engine.CreateObject("target");
        object.SetActive(false);
        object.SetLayer(GameLayers::kMonster);
        object.transform().SetLocalScale(scale);
        auto& box = object.AddComponent<engine::BoxCollider2D>();
        box.SetTrigger(true);
        box.SetSize(boxSize);
        box.SetOffset(offset);
        auto& stomp = object.AddComponent<StomptableObject>();
        stomp.layerPlayer = engine::LayerMask::Of(GameLayers::kPlayer);
        stomp.boxCollider2D = &box;
        stomp.numberRay = numberRay;
        stomp.damageStomptable = 3;
        stomp.OnStomptable.push_back([this](int damage, GameObject* source) { stomps.push_back({damage, source}); });
        object.SetActive(true);
        return stomp;
    }

    struct Stomp {
        int damage;
        GameObject* source;
    };
    std::vector<Stomp> stomps;
};

struct LayoutCase {
    const char* name;
    Vector2 size;
    Vector2 offset;
    Vector3 scale;
    int numberRay;
    std::vector<float> xs;
    float y;
};

TEST_F(StomptableObjectTest, RaysStartOnTheTopEdgeSpreadOverATenthMoreThanTheWidth) {
    const LayoutCase cases[] = {
        {"three rays on a box 0.5 wide", {0.5f, 0.4f}, {}, {1, 1, 1}, 3, {-0.275f, 0.0f, 0.275f}, 0.2f},
        {"two rays", {0.5f, 0.4f}, {}, {1, 1, 1}, 2, {-0.275f, 0.275f}, 0.2f},
        {"mirrored and doubled in x", {0.5f, 0.4f}, {}, {-2, 1, 1}, 3, {-0.55f, 0.0f, 0.55f}, 0.2f},
        {"an offset box, twice as tall", {0.5f, 0.4f}, {0.1f, 0.05f}, {1, 2, 1}, 3, {-0.175f, 0.1f, 0.375f}, 0.5f},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        StomptableObject& stomp = Target(c.size, c.offset, c.scale, c.numberRay);
        EXPECT_TRUE(stomp.isInitPhysics);
        EXPECT_FLOAT_EQ(stomp.rayLength, 0.4f);
        ASSERT_EQ(stomp.raycastPos.size(), c.xs.size());
        for (std::size_t i = 0; i < c.xs.size(); ++i) {
            EXPECT_NEAR(stomp.raycastPos[i].x, c.xs[i], 1e-6f) << "ray " << i;
            EXPECT_NEAR(stomp.raycastPos[i].y, c.y, 1e-6f) << "ray " << i;
        }
        stomp.gameObject().SetActive(false);
    }
}

TEST_F(StomptableObjectTest, FewerThanTwoRaysAreRefusedWithAMessage) {
    engine::ScopedLogCapture log;
    StomptableObject& stomp = Target({0.5f, 0.5f}, {}, Vector3::One(), 1);
    EXPECT_EQ(stomp.raycastPos.size(), 2u);
    EXPECT_NE(log.Text().find("numberRay = 1"), std::string::npos) << log.Text();
}

// A hero-shaped box (0.25 x 0.5) over a target 0.5 square whose top is at y = 0.25; all
// values are exact in binary, so "exactly level" is exactly level.
struct StompCase {
    const char* name;
    float heroX;   // centre, from the target's centre
    float gap;     // hero's feet above the target's top
    float speedY;  // the hero's vertical speed
    bool stomps;
};

TEST_F(StomptableObjectTest, AStompNeedsAHeroWhollyAboveThatIsNotRising) {
    const StompCase cases[] = {
        {"falling onto it", 0.0f, 0.125f, -2.0f, true},
        {"rising through the rays", 0.0f, 0.125f, 2.0f, false},
        {"at rest just above (a ledge)", 0.0f, 0.375f, 0.0f, true},
        {"feet exactly level with its top", 0.0f, 0.0f, -2.0f, false},
        {"overlapping it", 0.0f, -0.125f, -2.0f, false},
        {"beyond the rays' reach", 0.0f, 0.5f, -2.0f, false},
        {"over its edge, within the outer ray", 0.375f, 0.125f, -2.0f, true},
        {"beside it, past the outer ray", 0.5f, 0.125f, -2.0f, false},
    };
    StomptableObject& target = Target({0.5f, 0.5f});
    for (const StompCase& c : cases) {
        SCOPED_TRACE(c.name);
        stomps.clear();
        BaseObjectController& hero = HeroBody({c.heroX, 0.25f + c.gap + 0.25f, 0});
        hero.gameObject().GetComponent<engine::BoxCollider2D>()->SetSize({0.25f, 0.5f});
        hero.vectorSpeed.y = c.speedY;
        engine.RunFrame();
        EXPECT_EQ(!stomps.empty(), c.stomps);
        if (!stomps.empty()) {
            EXPECT_EQ(stomps.size(), 1u) << "one stomp a frame, at the first ray that finds one";
            EXPECT_EQ(stomps.front().damage, target.damageStomptable);
            EXPECT_EQ(stomps.front().source, &hero.gameObject());
        }
        hero.gameObject().SetActive(false);
    }
}

TEST_F(StomptableObjectTest, AHeroAtRestOnALedgeStompsAWalkerPassingUnderneath) {
    Floor();
    // A ledge from 0.60 to 0.78: the mushroom (0.48 high) passes under it, and the hero on
    // it stands 0.30 over the mushroom's top, within the rays' 0.4.
    Solid({0, 0.69f, 0}, {2.0f, 0.18f});
    Zone({2, 1, 0}, {10, 6});
    BaseObjectController& hero = HeroBody({0, 0.78f + 0.01f + kHeroBox.y * 0.5f, 0}, true);
    GameObject& mushroom = Enemy("mushroom", 3.0f, EnemyTemplates::kMushroom.boxSize.y);
    auto& enemy = *mushroom.GetComponent<BaseEnemyController>();
    for (int frame = 0; frame < 300 && !enemy.isDie; ++frame) engine.RunFrame();
    EXPECT_TRUE(enemy.isDie) << "the walker under the hero is stomped";
    EXPECT_NEAR(mushroom.transform().position().x, 0.0f, 0.55f * EnemyTemplates::kMushroom.boxSize.x + 0.15f + 0.05f);
    EXPECT_TRUE(hero.isColidingBottom) << "the hero still stands on its ledge";
}

// The real hero coming down on a mushroom.
struct HeroStompCase {
    const char* name;
    bool dying;
    bool stomps;
};

TEST_F(StomptableObjectTest, TheHeroBouncesOffAStompedEnemyUnlessItIsDying) {
    Floor();
    Zone({0, 1, 0}, {10, 6});
    for (const HeroStompCase c : {HeroStompCase{"alive", false, true}, HeroStompCase{"dying", true, false}}) {
        SCOPED_TRACE(c.name);
        GameObject& mushroom = Enemy("mushroom", 0.0f, EnemyTemplates::kMushroom.boxSize.y);
        engine.RunFrame();
        auto& enemy = *mushroom.GetComponent<BaseEnemyController>();
        CharacterController& hero = Hero({mushroom.transform().position().x, 0.48f + 0.2f, 0});
        // The hero's own death switches its collider off as well; the stomp rule stands on
        // its own should a dying hero ever be found by the rays.
        if (c.dying) hero.isDie = true;
        float bounce = 0.0f;
        for (int frame = 0; frame < 20 && !enemy.isDie; ++frame) {
            engine.RunFrame();
            bounce = hero.baseObjectController->vectorSpeed.y;
        }
        EXPECT_EQ(enemy.isDie, c.stomps);
        if (c.stomps) {
            // 0.6 of the jump speed, less one frame of gravity.
            const BaseObjectController& body = *hero.baseObjectController;
            EXPECT_NEAR(bounce, CharacterController::kStompBounce * body.jumpSpeed, -body.gravity * 0.02f + 1e-3f);
            EXPECT_FALSE(hero.isDie) << "a stomp does not hurt the hero";
        }
        mushroom.SetActive(false);
        hero.gameObject().SetActive(false);
    }
}

}  // namespace
}  // namespace game
