// The enemy's life: asleep until the activation zone touches it, walking and turning at
// walls in the frame it meets them, hopping at every landing, the death leap with one death
// sound, the ends below the map and behind the view, and a path follower leaving its path.
#include "game/enemies/BaseEnemyController.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "EnemyStage.h"
#include "game/enemies/BaseEnemyMove.h"
#include "game/enemies/EnemyHealth.h"
#include "game/enemies/EnemyMoveOnPath.h"
#include "game/enemies/StomptableObject.h"
#include "game/kinematics/ObjectMoveOnPath.h"
#include "game/level/LevelStage.h"
#include "game/level/MapAssetManager.h"
#include "game/level/MapLoader.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/Transform.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector3;

// The helpers dereference what GetComponent finds, so they may be used only on an enemy that
// carries the component.
struct BaseEnemyControllerTest : testing_support::EnemyStage {
    static BaseEnemyController& Controller(GameObject& enemy) { return *enemy.GetComponent<BaseEnemyController>(); }
    static BaseObjectController& Body(GameObject& enemy) { return *enemy.GetComponent<BaseObjectController>(); }
    static EnemyHealth& Health(GameObject& enemy) { return *enemy.GetComponent<EnemyHealth>(); }
};

// Every enemy of the catalogue, placed far right of a zone that does not reach it.
struct SleeperCase {
    const char* field;
    float boxHeight;
};

TEST_F(BaseEnemyControllerTest, EveryEnemyStaysStillUntilTheActivationZoneReachesIt) {
    Floor(-10.0f, 40.0f);
    // The zone is 8 wide around x = 0 and so ends at x = 4, well short of the first enemy at 12.
    GameObject& zone = Zone({0, 1, 0}, {8, 6});
    const SleeperCase cases[] = {{"mushroom", EnemyTemplates::kMushroom.boxSize.y},
                                 {"tortoiseMove", EnemyTemplates::kTortoiseMove.boxSize.y},
                                 {"tortoiseJump", EnemyTemplates::kTortoiseJump.boxSize.y},
                                 {"tortoisePoison", EnemyTemplates::kTortoisePoison.boxSize.y},
                                 {"tortoiseFly", EnemyTemplates::kTortoiseFly.boxSize.y},
                                 {"plant", EnemyTemplates::kPlant.boxSize.y},
                                 {"fish", EnemyTemplates::kFish.boxSize.y}};
    std::vector<GameObject*> enemies;
    // Seven enemies, 3 units apart, stand at x = 12, 15 and so on up to 30.
    float x = 12.0f;
    for (const SleeperCase& sleeper : cases) {
        enemies.push_back(&Enemy(sleeper.field, x, sleeper.boxHeight));
        x += 3.0f;
    }
    // Noted before the first frame, so even a small fall or step while asleep would break the
    // exact comparison below.
    std::vector<Vector3> placed;
    for (GameObject* enemy : enemies) placed.push_back(enemy->transform().position());

    engine.RunFrames(100);
    for (std::size_t i = 0; i < enemies.size(); ++i) {
        SCOPED_TRACE(cases[i].field);
        EXPECT_FALSE(Controller(*enemies[i]).isActive);
        EXPECT_EQ(enemies[i]->transform().position(), placed[i]);
    }

    // The zone moves over all of them (it rides on the camera in a level).
    zone.transform().SetPosition({24, 1, 0});
    // Centred on x = 24 and 30 wide, the zone now spans 9 to 39 and covers the whole row from 12
    // to 30.
    zone.GetComponent<engine::BoxCollider2D>()->SetSize({30, 6});
    engine.RunFrames(100);
    for (std::size_t i = 0; i < enemies.size(); ++i) {
        SCOPED_TRACE(cases[i].field);
        EXPECT_TRUE(Controller(*enemies[i]).isActive);
        EXPECT_NE(enemies[i]->transform().position(), placed[i]) << "it moves once awake";
    }
}

TEST_F(BaseEnemyControllerTest, AWalkerTurnsInTheFrameItMeetsAWall) {
    Floor();
    Solid({-2.5f, 1.0f, 0}, {1, 2});  // a wall whose face is at x = -2
    Zone({0, 1, 0}, {10, 6});
    GameObject& mushroom = Enemy("mushroom", 0.0f, EnemyTemplates::kMushroom.boxSize.y);
    BaseObjectController& body = Body(mushroom);
    // One frame is enough for the zone to touch the enemy and wake it.
    engine.RunFrame();
    ASSERT_TRUE(Controller(mushroom).isActive);
    EXPECT_EQ(body.direction, -1) << "walks towards the hero first";
    EXPECT_FLOAT_EQ(body.speed, EnemyTemplates::kMushroom.speedMove);

    int wallFrames = 0;
    // The loop ends with the first frame that reports a wall, so wallFrames is 1 if the wall was
    // met and 0 if 200 frames went by without it.
    for (int frame = 0; frame < 200 && wallFrames == 0; ++frame) {
        engine.RunFrame();
        if (body.isColidingHorizontal) {
            ++wallFrames;
            EXPECT_EQ(body.direction, 1) << "turned in the frame the wall was met";
            // Direction 1 goes with a negative x scale, and the scale has to follow in this same
            // frame, or the enemy would be drawn walking backwards.
            EXPECT_LT(mushroom.transform().localScale().x, 0.0f) << "the drawing faces right now";
        }
    }
    ASSERT_EQ(wallFrames, 1);
    // Turning alone is not enough: the position has to grow from here, which shows that the walker
    // came free of the wall.
    const float atWall = mushroom.transform().position().x;
    engine.RunFrames(10);
    EXPECT_GT(mushroom.transform().position().x, atWall);
}

TEST_F(BaseEnemyControllerTest, AHoppingTortoiseJumpsAtEveryLanding) {
    Floor();
    Zone({0, 1, 0}, {10, 6});
    GameObject& tortoise = Enemy("tortoiseJump", 0.0f, EnemyTemplates::kTortoiseJump.boxSize.y);
    BaseObjectController& body = Body(tortoise);
    int landings = 0;
    auto landed = body.OnCollidingBottom.Subscribe([&] { ++landings; });
    int takeOffs = 0;
    float highest = 0.0f;
    float lastSpeedY = 0.0f;
    for (int frame = 0; frame < 300; ++frame) {
        engine.RunFrame();
        // A take-off is a change from a vertical speed of zero or less to one above zero between
        // two frames. The jump starts in the frame of the landing, so each landing has to show up
        // as one such change.
        if (body.vectorSpeed.y > 0.0f && lastSpeedY <= 0.0f) ++takeOffs;
        lastSpeedY = body.vectorSpeed.y;
        // The position is the middle of the box, so half its height is taken off to get the height
        // of the feet above the floor.
        highest = std::max(highest, tortoise.transform().position().y - EnemyTemplates::kTortoiseJump.boxSize.y * 0.5f);
    }
    EXPECT_GE(landings, 5);
    EXPECT_EQ(takeOffs, landings) << "every landing starts the next hop";
    const float jump = EnemyTemplates::kTortoiseJump.jumpSpeed;
    // The top of a leap is v * v / (2 * g). Gravity is stored as a negative number, hence the
    // minus sign: a speed of 10 with a gravity of -25 would give 100 / 50 = 2 units. The tolerance
    // allows for movement in whole frames.
    EXPECT_NEAR(highest, jump * jump / (2.0f * -EnemyTemplates::kTortoiseJump.gravity), 0.1f);
}

TEST_F(BaseEnemyControllerTest, DeathLeapsOffAndEndsBelowTheMapWithOneDeathSound) {
    Floor();
    Zone({0, 1, 0}, {10, 6});
    GameObject& mushroom = Enemy("mushroom", 0.0f, EnemyTemplates::kMushroom.boxSize.y);
    engine.RunFrames(3);
    BaseEnemyController& enemy = Controller(mushroom);
    ASSERT_TRUE(enemy.isActive);
    GameObject& shot = engine.CreateObject("shot");

    // One point is enough, as a mushroom has a single hit point.
    Health(mushroom).TakeDamage(1, &shot);
    EXPECT_TRUE(enemy.isDie);
    EXPECT_FALSE(enemy.isActive);
    EXPECT_FALSE(enemy.collider2D->enabled());
    EXPECT_FALSE(enemy.stomptableObject->enabled());
    EXPECT_TRUE(enemy.animator->GetBool("Die"));
    BaseObjectController& body = Body(mushroom);
    // From here on the body is carried by its speeds without meeting the floor, which lets the
    // leap end below the map.
    EXPECT_FALSE(body.isUsingPhysics);
    EXPECT_EQ(body.direction, 1) << "the default leap goes right";
    EXPECT_FLOAT_EQ(body.vectorSpeed.x, body.speed);
    EXPECT_FLOAT_EQ(body.vectorSpeed.y, enemy.forceDie.y);
    EXPECT_EQ(Played("enemy_die"), 1);

    // Hit again while it falls: the hit points report it, the enemy ignores it.
    Health(mushroom).TakeDamage(1, &shot);
    // The enemy is also called directly, so the single sound does not depend on the hit points
    // filtering out the second blow.
    enemy.GotDamage(1, &shot);
    EXPECT_EQ(Played("enemy_die"), 1);

    int frames = 0;
    float highest = mushroom.transform().position().y;
    // The limit of 500 frames makes an enemy that never leaves fail the test instead of hanging
    // it.
    while (mushroom.activeSelf() && frames < 500) {
        engine.RunFrame();
        ++frames;
        highest = std::max(highest, mushroom.transform().position().y);
        if (mushroom.activeSelf()) {
            // Checked only while the enemy is active: it has to be switched off in the very frame
            // it passes -10, so no active frame may find it lower.
            ASSERT_GE(mushroom.transform().position().y, -10.0f) << "frame " << frames;
        }
    }
    // It started with its middle half a box height above the floor, so this asks for a rise of
    // more than half a unit.
    EXPECT_GT(highest, EnemyTemplates::kMushroom.boxSize.y * 0.5f + 0.5f) << "a visible leap first";
    EXPECT_FALSE(mushroom.activeSelf()) << "gone once below the fall-out line";
    EXPECT_LT(mushroom.transform().position().y, -10.0f);
    EXPECT_FALSE(body.enabled());
    EXPECT_FALSE(mushroom.GetComponent<BaseEnemyMove>()->enabled());
    EXPECT_FALSE(enemy.stomptableObject->enabled());
    EXPECT_EQ(Played("enemy_die"), 1);
}

// No zone is created here, so nothing wakes the enemy. The two ways for damage to arrive are tried
// in turn: through the controller, which leaves the hit points at 1, and then straight to the hit
// points.
TEST_F(BaseEnemyControllerTest, DamageToAnAsleepEnemyIsDropped) {
    Floor();
    GameObject& mushroom = Enemy("mushroom", 0.0f, EnemyTemplates::kMushroom.boxSize.y);
    engine.RunFrame();
    BaseEnemyController& enemy = Controller(mushroom);
    enemy.GotDamage(5, nullptr);
    EXPECT_EQ(Health(mushroom).currentHealth, 1);
    EXPECT_FALSE(enemy.isDie);
    // Even a blow that reaches the hit points directly does not kill a sleeper.
    Health(mushroom).TakeDamage(10, nullptr);
    // Ten points are more than the one it has, yet dying is up to the controller, which ignores
    // the blow while asleep.
    EXPECT_FALSE(enemy.isDie);
    EXPECT_EQ(Played("enemy_die"), 0);
}

TEST_F(BaseEnemyControllerTest, AWalkerThatWalksIntoAPitEndsBelowTheMap) {
    Floor(-3.0f, 3.0f);  // the floor ends at x = -3
    Zone({0, 1, 0}, {10, 6});
    GameObject& mushroom = Enemy("mushroom", 0.0f, EnemyTemplates::kMushroom.boxSize.y);
    int frames = 0;
    float lowestWhileActive = 0.0f;
    while (mushroom.activeSelf() && frames < 1000) {
        // Read before the frame runs, so after the loop it holds the last height at which the
        // enemy was still active, while its position then is the one that took it over the line.
        lowestWhileActive = mushroom.transform().position().y;
        engine.RunFrame();
        ++frames;
    }
    EXPECT_FALSE(mushroom.activeSelf());
    EXPECT_GE(lowestWhileActive, -10.0f) << "it was still in play before it passed the line";
    EXPECT_LT(mushroom.transform().position().y, -10.0f);
    EXPECT_FALSE(Controller(mushroom).isDie) << "falling out is not a death: no sound";
    EXPECT_EQ(Played("enemy_die"), 0);
}

// Left more than 5 units behind the view's left border: gone at once, wherever it is and
// whatever it does.
struct LeftBehindCase {
    const char* name;
    float behindBorder;  // world units left of the border
    // Whether the test wakes the enemy itself; the rule has to hold for sleepers too, or those the
    // hero ran past would stay for the rest of the level.
    bool awake;
    float height;  // above the floor
    bool gone;
};

TEST_F(BaseEnemyControllerTest, AnEnemyLeftFarBehindTheViewIsSwitchedOff) {
    MapAssetManager catalogue = MapAssetManager::WithDefaultThemes();
    LevelStage stage(engine, catalogue);
    // The border comes from a real level stage, which has to stay alive as long as the pointer is
    // used.
    const engine::Transform* border = stage.mapLoader().leftBorder;
    ASSERT_NE(border, nullptr);
    const float borderX = border->position().x;
    // The floor reaches from 20 units left of the border to 5 right of it, so every case has
    // ground beneath it and none can vanish by falling.
    Floor(borderX - 20.0f, borderX + 5.0f);
    // The first two rows lie 0.05 on either side of the limit of 5. An awake enemy walks left
    // first, so in the second row it must cover less than 0.05 in its one frame of 0.02 s, which
    // means a speed below 2.5 units per second.
    const LeftBehindCase cases[] = {
        {"just over 5 behind", 5.05f, true, 0.0f, true},
        {"just under 5 behind", 4.95f, true, 0.0f, false},
        {"asleep", 6.0f, false, 0.0f, true},
        {"in the air", 6.0f, true, 3.0f, true},
    };
    for (const LeftBehindCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& mushroom = Enemy("mushroom", borderX - c.behindBorder, EnemyTemplates::kMushroom.boxSize.y);
        mushroom.transform().Translate({0, c.height, 0});
        // There is no zone in this test, so the enemy is woken by hand.
        if (c.awake) Controller(mushroom).Active();
        engine.RunFrame();
        EXPECT_EQ(!mushroom.activeSelf(), c.gone);
        // An enemy that was meant to stay is switched off here, so that it takes no part in the
        // next case.
        mushroom.SetActive(false);
    }
}

// Two components can move this enemy: the path while it lives and the body once it is dead. Just
// one of them may be enabled at a time, or both would write the position.
TEST_F(BaseEnemyControllerTest, APathFollowerThatDiesLeavesItsPathAndLeaps) {
    Floor();
    Zone({0, 1, 0}, {10, 8});
    GameObject& flyer = Enemy("tortoiseFly", 0.0f, EnemyTemplates::kTortoiseFly.boxSize.y);
    auto& path = *flyer.GetComponent<ObjectMoveOnPath>();
    BaseObjectController& body = Body(flyer);
    EXPECT_FALSE(path.enabled()) << "asleep";
    engine.RunFrame();
    ASSERT_TRUE(Controller(flyer).isActive);
    EXPECT_TRUE(path.enabled());
    EXPECT_TRUE(path.isActive) << "woken by the same touch of the zone";
    EXPECT_FALSE(body.enabled()) << "the path carries it, gravity does not";
    const float start = flyer.transform().position().y;
    engine.RunFrames(50);
    const float risen = flyer.transform().position().y;
    // Fifty frames of 0.02 s make one second, so the rise equals the path speed itself.
    EXPECT_NEAR(risen - start, EnemyTemplates::kTortoiseFly.speedMove * 0.02f * 50.0f, 0.05f);

    GameObject& shot = engine.CreateObject("shot");
    Health(flyer).TakeDamage(1, &shot);
    // The blow hands the enemy over at once, before another frame runs: the path stops and the
    // body takes over with physics off.
    EXPECT_FALSE(path.enabled());
    EXPECT_TRUE(body.enabled());
    EXPECT_FALSE(body.isUsingPhysics);
    EXPECT_FLOAT_EQ(body.vectorSpeed.y, Controller(flyer).forceDie.y);
    // The sideways drift uses the body's own speed, which the template keeps apart from the path
    // speed checked above.
    EXPECT_FLOAT_EQ(body.vectorSpeed.x, EnemyTemplates::kTortoiseFly.bodySpeed);
    const float x = flyer.transform().position().x;
    // In 60 frames, or 1.2 s, the leap has to be over and the enemy below the height where it was
    // hit.
    engine.RunFrames(60);
    EXPECT_GT(flyer.transform().position().x, x) << "drifts right with the leap";
    EXPECT_LT(flyer.transform().position().y, risen) << "and falls, through the floor";
    // Another 4 s take it below the map, where it is switched off like an enemy that walks.
    engine.RunFrames(200);
    EXPECT_FALSE(flyer.activeSelf());
}

}  // namespace
}  // namespace game
