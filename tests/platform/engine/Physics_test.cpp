#include <algorithm>
#include <cmath>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

#include "platform/engine/Collider2D.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "support/EventLog.h"

using engine::BoxCollider2D;
using engine::Engine;
using engine::GameObject;
using engine::LayerMask;
using engine::PolygonCollider2D;
using engine::Vector2;
using engine::Vector3;
using testing::ElementsAre;
using testing_support::EventList;
using testing_support::EventLog;
using testing_support::Filter;

namespace {

constexpr int kGround = 8;
constexpr int kPlayer = 9;
constexpr int kItem = 10;
constexpr int kNothing = 20;  // no collider is on it

struct PhysicsTest : testing::Test {
    static void SetUpTestSuite() {
        engine::Layers::Define(kGround, "Ground");
        engine::Layers::Define(kPlayer, "Player");
        engine::Layers::Define(kItem, "Item");
    }

    EventList events;
    Engine engine{std::make_unique<engine::VirtualClock>(0.02)};

    GameObject& Box(const std::string& name, Vector3 position, Vector2 size, int layer, bool trigger = false) {
        return BoxIn(engine, name, position, size, layer, trigger);
    }
    // A box collider on an object of its own, in any engine.
    static GameObject& BoxIn(Engine& local, const std::string& name, Vector3 position, Vector2 size, int layer,
                             bool trigger = false, bool isStatic = false) {
        GameObject& object = local.CreateObject(name);
        object.SetLayer(layer);
        object.transform().SetPosition(position);
        auto& box = object.AddComponent<BoxCollider2D>();
        box.SetSize(size);
        box.SetTrigger(trigger);
        box.SetStatic(isStatic);
        return object;
    }

    GameObject& Polygon(const std::string& name, std::vector<Vector2> points, int layer) {
        GameObject& object = engine.CreateObject(name);
        object.SetLayer(layer);
        object.AddComponent<PolygonCollider2D>().SetPoints(std::move(points));
        return object;
    }

    std::string HitName(Vector2 origin, Vector2 direction, float distance, LayerMask mask,
                        const GameObject* caster = nullptr) {
        const auto hit = engine.physics().Raycast(origin, direction, distance, mask, caster);
        return hit ? hit.collider->gameObject().name() : "-";
    }
    static std::string HitNameIn(Engine& local, Vector2 origin, Vector2 direction, float distance, LayerMask mask) {
        const auto hit = local.physics().Raycast(origin, direction, distance, mask);
        return hit ? hit.collider->gameObject().name() : "-";
    }
};

TEST_F(PhysicsTest, RaycastFindsTheFirstHitOnTheMask) {
    Box("near wall", {3, 0, 0}, {1, 4}, kGround);
    Box("far wall", {6, 0, 0}, {1, 4}, kGround);
    Box("coin", {1.5f, 0, 0}, {0.5f, 0.5f}, kItem, true);
    // An L-shaped step: not convex, so it is split into pieces.
    Polygon("step", {{-6, -1}, {-2, -1}, {-2, 0}, {-4, 0}, {-4, 2}, {-6, 2}}, kGround);
    GameObject& hero = Box("hero", {0, 0, 0}, {1, 2}, kPlayer);

    const LayerMask ground = LayerMask::Of(kGround);
    struct Case {
        const char* name;
        Vector2 origin, direction;
        float distance;
        LayerMask mask;
        const GameObject* caster;
        const char* expected;
        float expectedDistance;
    };
    const Case cases[] = {
        {"closest of two walls", {0, 0}, {1, 0}, 10, ground, nullptr, "near wall", 2.5f},
        {"direction is normalised", {0, 0}, {5, 0}, 10, ground, nullptr, "near wall", 2.5f},
        {"too short", {0, 0}, {1, 0}, 2.4f, ground, nullptr, "-", 0},
        {"mask leaves the wall out", {0, 0}, {1, 0}, 10, LayerMask::Of(kItem), nullptr, "-", 0},
        {"triggers are not solid", {0, 0}, {1, 0}, 10, LayerMask::All(), &hero, "near wall", 2.5f},
        {"own collider never reported", {0.6f, 0}, {-1, 0}, 1, LayerMask::All(), &hero, "-", 0},
        {"another's collider is", {0.6f, 0}, {-1, 0}, 1, LayerMask::All(), nullptr, "hero", 0.1f},
        {"concave polygon from above", {-5, 5}, {0, -1}, 10, ground, nullptr, "step", 3.0f},
        {"concave polygon inner corner", {-3, 5}, {0, -1}, 10, ground, nullptr, "step", 5.0f},
        {"concave polygon from the side", {-1, 1}, {-1, 0}, 10, ground, nullptr, "step", 3.0f},
        {"zero direction", {0, 0}, {0, 0}, 10, ground, nullptr, "-", 0},
        {"zero distance", {0, 0}, {1, 0}, 0, ground, nullptr, "-", 0},
    };
    for (const Case& c : cases) {
        const auto hit = engine.physics().Raycast(c.origin, c.direction, c.distance, c.mask, c.caster);
        EXPECT_EQ(hit ? hit.collider->gameObject().name() : "-", c.expected) << c.name;
        if (hit) {
            EXPECT_NEAR(hit.distance, c.expectedDistance, 1e-4f) << c.name;
        }
    }
}

TEST_F(PhysicsTest, RaysFromInsideAPieceOrColliderAreSettings) {
    Polygon("step", {{-6, -1}, {-2, -1}, {-2, 0}, {-4, 0}, {-4, 2}, {-6, 2}}, kGround);
    const LayerMask ground = LayerMask::Of(kGround);
    // From inside the polygon the seams between its pieces are not walls.
    EXPECT_EQ(HitName({-5.5f, -0.5f}, {1, 0}, 10, ground), "-");
    engine.physics().queriesStartInColliders = true;
    const auto hit = engine.physics().Raycast({-5.5f, -0.5f}, {1, 0}, 10, ground);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.distance, 0.0f);
}

TEST_F(PhysicsTest, CollidersFollowTheirObjectsAndSwitches) {
    GameObject& wall = Box("wall", {3, 0, 0}, {1, 4}, kGround);
    const LayerMask ground = LayerMask::Of(kGround);
    EXPECT_EQ(HitName({0, 0}, {1, 0}, 10, ground), "wall");

    wall.transform().SetPosition({0, 10, 0});  // moved: queries see it at once
    EXPECT_EQ(HitName({0, 0}, {1, 0}, 10, ground), "-");
    EXPECT_EQ(HitName({0, 10 - 5}, {0, 1}, 10, ground), "wall");

    wall.transform().SetLocalScale({1, 3, 1});  // bottom edge now 6 lower
    EXPECT_NEAR(engine.physics().Raycast({0, 0}, {0, 1}, 10, ground).distance, 4.0f, 1e-4f);

    wall.GetComponent<BoxCollider2D>()->SetEnabled(false);
    EXPECT_EQ(HitName({0, 0}, {0, 1}, 10, ground), "-");
    wall.GetComponent<BoxCollider2D>()->SetEnabled(true);
    wall.SetActive(false);
    EXPECT_EQ(HitName({0, 0}, {0, 1}, 10, ground), "-");
    wall.SetActive(true);
    EXPECT_EQ(HitName({0, 0}, {0, 1}, 10, ground), "wall");
}

TEST_F(PhysicsTest, TriggerContactsBeginStayAndEnd) {
    GameObject& coin = Box("coin", {0, 0, 0}, {1, 1}, kItem, true);
    GameObject& hero = Box("hero", {5, 0, 0}, {1, 1}, kPlayer);
    coin.AddComponent<EventLog>(events, "coin").logUpdates = false;
    hero.AddComponent<EventLog>(events, "hero").logUpdates = false;
    const std::vector<std::string> contacts = {"coin.Enter", "coin.Stay", "coin.Exit", "hero.Enter", "hero.Stay",
                                               "hero.Exit"};
    engine.RunFrame();
    EXPECT_TRUE(Filter(events, contacts).empty());

    hero.transform().SetPosition({0.5f, 0, 0});
    engine.RunFrames(2);
    hero.transform().SetPosition({5, 0, 0});
    engine.RunFrame();
    EXPECT_THAT(Filter(events, contacts), ElementsAre("coin.Enter:hero", "hero.Enter:coin", "coin.Stay:hero",
                                                      "hero.Stay:coin", "coin.Exit:hero", "hero.Exit:coin"));
}

TEST_F(PhysicsTest, LayerMatrixAndSolidPairs) {
    GameObject& coin = Box("coin", {0, 0, 0}, {1, 1}, kItem, true);
    coin.AddComponent<EventLog>(events, "coin").logUpdates = false;
    Box("ground", {0, 0, 0}, {2, 2}, kGround);  // solid with trigger: reported unless masked out
    Box("hero", {0, 0, 0}, {1, 1}, kPlayer);
    engine.physics().IgnoreLayerCollision(kItem, kGround);
    EXPECT_TRUE(engine.physics().GetIgnoreLayerCollision(kGround, kItem));
    engine.RunFrame();
    EXPECT_THAT(Filter(events, {"coin.Enter"}), ElementsAre("coin.Enter:hero"));

    // Two solid colliders never form a trigger contact.
    EXPECT_EQ(engine.physics().TouchingPairCount(), 1u);

    engine.physics().IgnoreLayerCollision(kItem, kGround, false);
    engine.RunFrame();
    EXPECT_THAT(Filter(events, {"coin.Enter"}), ElementsAre("coin.Enter:hero", "coin.Enter:ground"));
}

TEST_F(PhysicsTest, IgnoringTheLayersOfATouchingPairEndsItAndHeedingThemAgainBeginsIt) {
    GameObject& coin = Box("coin", {0, 0, 0}, {1, 1}, kItem, true);
    coin.AddComponent<EventLog>(events, "coin").logUpdates = false;
    GameObject& gem = Box("gem", {0.5f, 0, 0}, {1, 1}, kItem, true);
    gem.AddComponent<EventLog>(events, "gem").logUpdates = false;
    Box("hero", {0.2f, 0, 0}, {1, 1}, kPlayer);
    engine.RunFrame();
    engine.physics().IgnoreLayerCollision(kItem, kPlayer);
    engine.RunFrame();
    engine.physics().IgnoreLayerCollision(kItem, kPlayer, false);
    engine.RunFrame();
    // The two triggers touch each other throughout; only their pairs with the hero come and go.
    EXPECT_THAT(Filter(events, {"coin.Enter", "coin.Exit", "gem.Enter", "gem.Exit"}),
                ElementsAre("coin.Enter:hero", "gem.Enter:hero", "coin.Enter:gem", "gem.Enter:coin", "coin.Exit:hero",
                            "gem.Exit:hero", "coin.Enter:hero", "gem.Enter:hero"));
    EXPECT_EQ(engine.physics().TouchingPairCount(), 3u);
}

TEST_F(PhysicsTest, ContactEndsWhenAColliderGoesAway) {
    struct Case {
        const char* name;
        std::function<void(GameObject& hero)> remove;
        bool heroHearsExit;
    };
    const Case cases[] = {
        {"collider disabled", [](GameObject& hero) { hero.GetComponent<BoxCollider2D>()->SetEnabled(false); }, true},
        {"object deactivated", [](GameObject& hero) { hero.SetActive(false); }, false},
        {"object destroyed", [](GameObject& hero) { hero.Destroy(); }, false},
    };
    for (const Case& c : cases) {
        EventList seen;
        Engine local(std::make_unique<engine::VirtualClock>(0.02));
        auto make = [&](const char* name, bool trigger, int layer) -> GameObject& {
            GameObject& object = local.CreateObject(name);
            object.SetLayer(layer);
            object.AddComponent<BoxCollider2D>().SetTrigger(trigger);
            object.AddComponent<EventLog>(seen, name).logUpdates = false;
            return object;
        };
        make("coin", true, kItem);
        GameObject& hero = make("hero", false, kPlayer);
        local.RunFrame();
        c.remove(hero);
        local.RunFrames(2);
        EventList expected = {"coin.Enter:hero", "hero.Enter:coin", "coin.Exit:hero"};
        if (c.heroHearsExit) expected.push_back("hero.Exit:coin");
        EXPECT_EQ(Filter(seen, {"coin.Enter", "coin.Exit", "hero.Enter", "hero.Exit"}), expected) << c.name;
        EXPECT_EQ(local.physics().TouchingPairCount(), 0u) << c.name;
    }
}

TEST_F(PhysicsTest, DestroyingInsideATriggerCallbackIsSafe) {
    GameObject& coin = Box("coin", {0, 0, 0}, {1, 1}, kItem, true);
    auto& coinLog = coin.AddComponent<EventLog>(events, "coin");
    coinLog.logUpdates = false;
    coinLog.onTriggerEnter = [&](engine::Collider2D&) { coin.Destroy(); };
    GameObject& hero = Box("hero", {0, 0, 0}, {1, 1}, kPlayer);
    hero.AddComponent<EventLog>(events, "hero").logUpdates = false;
    engine.RunFrames(3);
    // The coin went in its own callback; the hero, told second, no longer hears of it.
    EXPECT_THAT(Filter(events, {"coin.Enter", "hero.Enter", "hero.Exit", "hero.Stay"}),
                ElementsAre("coin.Enter:hero", "hero.Exit:coin"));
    EXPECT_EQ(engine.physics().ColliderCount(), 1u);
}

TEST_F(PhysicsTest, TriggerCallsReachEveryListenerAmongManyColliders) {
    // A holder of several outlines (as a level's walls are kept) with listeners between them;
    // one listener adds another while it is told, and that one is told in the same pass.
    GameObject& holder = engine.CreateObject("holder");
    holder.SetLayer(kItem);
    holder.AddComponent<EventLog>(events, "first").logUpdates = false;
    for (int i = 0; i < 3; ++i) {
        auto& box = holder.AddComponent<BoxCollider2D>();
        box.SetTrigger(true);
        box.SetOffset({static_cast<float>(i) * 4.0f, 0});
    }
    auto& second = holder.AddComponent<EventLog>(events, "second");
    second.logUpdates = false;
    second.onTriggerEnter = [&](engine::Collider2D&) {
        if (holder.GetComponents<EventLog>().size() == 2) holder.AddComponent<EventLog>(events, "late").logUpdates = false;
    };
    auto& outline = holder.AddComponent<PolygonCollider2D>();
    outline.SetTrigger(true);
    outline.SetPoints({{20, -1}, {22, -1}, {22, 1}, {20, 1}});
    GameObject& hero = Box("hero", {8, 0, 0}, {1, 1}, kPlayer);  // inside the third box only
    engine.RunFrames(2);
    EXPECT_THAT(Filter(events, {"first.Enter", "first.Stay", "second.Enter", "second.Stay", "late.Enter", "late.Stay"}),
                ElementsAre("first.Enter:hero", "second.Enter:hero", "late.Enter:hero", "first.Stay:hero",
                            "second.Stay:hero", "late.Stay:hero"));
    events.clear();
    // Into the polygon, the last component: the new contact is worked out before the old one ends.
    hero.transform().SetPosition({21, 0, 0});
    engine.RunFrame();
    EXPECT_THAT(Filter(events, {"first.Enter", "second.Enter", "late.Enter", "first.Exit"}),
                ElementsAre("first.Enter:hero", "second.Enter:hero", "late.Enter:hero", "first.Exit:hero"));
}

TEST_F(PhysicsTest, GrowingKeepsAContactGoing) {
    GameObject& coin = Box("coin", {0, 0, 0}, {1, 1}, kItem, true);
    coin.AddComponent<EventLog>(events, "coin").logUpdates = false;
    GameObject& hero = Box("hero", {0.2f, 0, 0}, {1, 1}, kPlayer);
    engine.RunFrame();
    hero.transform().SetLocalScale({1, 2, 1});  // shapes are rebuilt for the new scale
    engine.RunFrames(2);
    EXPECT_THAT(Filter(events, {"coin.Enter", "coin.Exit"}), ElementsAre("coin.Enter:hero"));
}

TEST_F(PhysicsTest, BrokenPolygonIsReportedAndStillCasts) {
    engine::ScopedLogCapture log;
    Polygon("bow tie", {{0, 0}, {2, 2}, {2, 0}, {0, 2}}, kGround);
    Polygon("sliver", {{0, 0}, {1, 0}, {2, 0}}, kGround);
    EXPECT_EQ(HitName({1, 5}, {0, -1}, 10, LayerMask::Of(kGround)), "bow tie");
    EXPECT_TRUE(log.Contains("\"bow tie\" crosses itself"));
    EXPECT_TRUE(log.Contains("\"sliver\" has fewer than 3 distinct points"));
}

// The same scenes with the solids marked static (kept in the static index instead of Box2D)
// must answer every query and report every contact exactly as before.

// The scene of RaycastFindsTheFirstHitOnTheMask, in an engine of its own.
struct RayScene {
    Engine engine{std::make_unique<engine::VirtualClock>(0.02)};
    GameObject* hero = nullptr;

    explicit RayScene(bool markStatic) {
        auto box = [&](const char* name, Vector3 position, Vector2 size, int layer, bool trigger) -> GameObject& {
            GameObject& object = engine.CreateObject(name);
            object.SetLayer(layer);
            object.transform().SetPosition(position);
            auto& collider = object.AddComponent<BoxCollider2D>();
            collider.SetSize(size);
            collider.SetTrigger(trigger);
            collider.SetStatic(markStatic);
            return object;
        };
        box("near wall", {3, 0, 0}, {1, 4}, kGround, false);
        box("far wall", {6, 0, 0}, {1, 4}, kGround, false);
        box("coin", {1.5f, 0, 0}, {0.5f, 0.5f}, kItem, true);  // a static trigger stays in Box2D
        GameObject& step = engine.CreateObject("step");
        step.SetLayer(kGround);
        auto& polygon = step.AddComponent<PolygonCollider2D>();
        polygon.SetStatic(markStatic);
        polygon.SetPoints({{-6, -1}, {-2, -1}, {-2, 0}, {-4, 0}, {-4, 2}, {-6, 2}});
        GameObject& bowTie = engine.CreateObject("bow tie");  // kept as an edge loop
        bowTie.SetLayer(kGround);
        bowTie.transform().SetPosition({0, 6, 0});
        auto& loop = bowTie.AddComponent<PolygonCollider2D>();
        loop.SetStatic(markStatic);
        loop.SetPoints({{0, 0}, {2, 2}, {2, 0}, {0, 2}});
        hero = &box("hero", {0, 0, 0}, {1, 2}, kPlayer, false);
        hero->GetComponent<BoxCollider2D>()->SetStatic(false);  // the hero moves
    }

    engine::RaycastHit2D Cast(Vector2 origin, Vector2 direction, float distance, LayerMask mask, bool fromHero) {
        return engine.physics().Raycast(origin, direction, distance, mask, fromHero ? hero : nullptr);
    }

    std::string Overlaps(Vector2 point, LayerMask mask) {
        std::vector<std::string> names;
        for (engine::Collider2D* collider : engine.physics().OverlapPoint(point, mask)) {
            names.push_back(collider->gameObject().name());
        }
        std::sort(names.begin(), names.end());
        std::string joined;
        for (const std::string& name : names) joined += name + ";";
        return joined;
    }
};

TEST_F(PhysicsTest, StaticSolidsAnswerRaysAndPointsLikeOthers) {
    engine::ScopedLogCapture log;  // the bow tie is reported as crossing itself
    RayScene moving(false);
    RayScene fixed(true);
    const LayerMask masks[] = {LayerMask::All(), LayerMask::Of(kGround), LayerMask::Of(kItem)};
    const Vector2 directions[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}, {3, 1}};
    int hits = 0;
    int compared = 0;
    for (const bool startIn : {false, true}) {
        for (const bool triggers : {false, true}) {
            moving.engine.physics().queriesStartInColliders = fixed.engine.physics().queriesStartInColliders = startIn;
            moving.engine.physics().queriesHitTriggers = fixed.engine.physics().queriesHitTriggers = triggers;
            // Off the grid of the shapes' corners: a ray through a corner hits two edges at once,
            // and which normal is reported is then a tie.
            for (float x = -7.1f; x <= 8.0f; x += 0.77f) {
                for (float y = -2.05f; y <= 9.0f; y += 0.73f) {
                    for (const LayerMask mask : masks) {
                        for (const Vector2 direction : directions) {
                            for (const bool fromHero : {false, true}) {
                                const auto expected = moving.Cast({x, y}, direction, 6, mask, fromHero);
                                const auto hit = fixed.Cast({x, y}, direction, 6, mask, fromHero);
                                const std::string name = hit ? hit.collider->gameObject().name() : "-";
                                ASSERT_EQ(name, expected ? expected.collider->gameObject().name() : "-")
                                    << "from " << x << "," << y << " start in " << startIn << " triggers " << triggers;
                                // The static side casts a ray shortened to its best hit: rounding differs.
                                EXPECT_NEAR(hit.distance, expected.distance, 1e-4f) << name;
                                EXPECT_NEAR(hit.normal.x, expected.normal.x, 1e-4f) << name;
                                EXPECT_NEAR(hit.normal.y, expected.normal.y, 1e-4f) << name;
                                hits += expected ? 1 : 0;
                                ++compared;
                            }
                        }
                        ASSERT_EQ(fixed.Overlaps({x, y}, mask), moving.Overlaps({x, y}, mask)) << x << "," << y;
                    }
                }
            }
        }
    }
    // Both kinds of answer were exercised.
    EXPECT_GT(hits, compared / 10);
    EXPECT_LT(hits, compared);
    // And the table's own cases on the static scene.
    const auto wall = fixed.Cast({0, 0}, {1, 0}, 10, LayerMask::Of(kGround), false);
    ASSERT_TRUE(wall);
    EXPECT_EQ(wall.collider->gameObject().name(), "near wall");
    EXPECT_NEAR(wall.distance, 2.5f, 1e-4f);
    const auto corner = fixed.Cast({-3, 5}, {0, -1}, 10, LayerMask::Of(kGround), false);
    ASSERT_TRUE(corner);
    EXPECT_EQ(corner.collider->gameObject().name(), "step");
    EXPECT_NEAR(corner.distance, 5.0f, 1e-4f);
    EXPECT_EQ(fixed.Overlaps({-5, 0}, LayerMask::All()), "step;");
}

// Runs a contact scenario with the solid marked static or not and returns what was heard.
EventList RunContacts(bool markStatic,
                      const std::function<void(Engine&, GameObject& coin, GameObject& ground)>& script) {
    EventList seen;
    Engine local(std::make_unique<engine::VirtualClock>(0.02));
    GameObject& coin = local.CreateObject("coin");
    coin.SetLayer(kItem);
    coin.AddComponent<BoxCollider2D>().SetTrigger(true);
    coin.AddComponent<EventLog>(seen, "coin").logUpdates = false;
    GameObject& ground = local.CreateObject("ground");
    ground.SetLayer(kGround);
    ground.transform().SetPosition({5, 0, 0});
    auto& box = ground.AddComponent<BoxCollider2D>();
    box.SetStatic(markStatic);
    box.SetSize({2, 2});
    // A second piece: a static solid of several pieces touches once per pair of pieces.
    GameObject& step = local.CreateObject("step");
    step.SetLayer(kGround);
    step.transform().SetPosition({20, 0, 0});
    auto& polygon = step.AddComponent<PolygonCollider2D>();
    polygon.SetStatic(markStatic);
    polygon.SetPoints({{-2, -1}, {2, -1}, {2, 0}, {0, 0}, {0, 1}, {-2, 1}});
    step.AddComponent<EventLog>(seen, "step").logUpdates = false;
    ground.AddComponent<EventLog>(seen, "ground").logUpdates = false;
    local.RunFrame();
    script(local, coin, ground);
    local.RunFrames(2);
    seen.push_back("pairs " + std::to_string(local.physics().TouchingPairCount()));
    return Filter(seen, {"coin.Enter", "coin.Stay", "coin.Exit", "ground.Enter", "ground.Stay", "ground.Exit",
                         "step.Enter", "step.Stay", "step.Exit", "pairs"});
}

TEST_F(PhysicsTest, StaticSolidsHaveTheSameTriggerContacts) {
    const auto moveCoin = [](Vector3 to) {
        return [to](Engine& local, GameObject& coin, GameObject&) {
            coin.transform().SetPosition(to);
            local.RunFrames(2);
        };
    };
    struct Case {
        const char* name;
        std::function<void(Engine&, GameObject&, GameObject&)> script;
        EventList expected;
    };
    const Case cases[] = {
        {"trigger comes and goes",
         [&](Engine& local, GameObject& coin, GameObject& ground) {
             moveCoin({4.5f, 0, 0})(local, coin, ground);
             coin.transform().SetPosition({0, 0, 0});
         },
         {"coin.Enter:ground", "ground.Enter:coin", "coin.Stay:ground", "ground.Stay:coin", "coin.Exit:ground",
          "ground.Exit:coin", "pairs 0"}},
        {"resting exactly on top",
         moveCoin({5, 1.5f, 0}),
         {"coin.Enter:ground", "ground.Enter:coin", "coin.Stay:ground", "ground.Stay:coin", "coin.Stay:ground",
          "ground.Stay:coin", "coin.Stay:ground", "ground.Stay:coin", "pairs 1"}},
        {"over the seam of two pieces",
         moveCoin({20, 0.2f, 0}),
         {"coin.Enter:step", "step.Enter:coin", "coin.Stay:step", "step.Stay:coin", "coin.Stay:step", "step.Stay:coin",
          "coin.Stay:step", "step.Stay:coin", "pairs 1"}},
        {"layer matrix",
         [&](Engine& local, GameObject& coin, GameObject& ground) {
             local.physics().IgnoreLayerCollision(kItem, kGround);
             moveCoin({4.5f, 0, 0})(local, coin, ground);
             local.physics().IgnoreLayerCollision(kItem, kGround, false);
         },
         {"coin.Enter:ground", "ground.Enter:coin", "coin.Stay:ground", "ground.Stay:coin", "pairs 1"}},
        {"solid disabled",
         [&](Engine& local, GameObject& coin, GameObject& ground) {
             moveCoin({4.5f, 0, 0})(local, coin, ground);
             ground.GetComponent<BoxCollider2D>()->SetEnabled(false);
         },
         {"coin.Enter:ground", "ground.Enter:coin", "coin.Stay:ground", "ground.Stay:coin", "coin.Exit:ground",
          "ground.Exit:coin", "pairs 0"}},
        {"solid deactivated",
         [&](Engine& local, GameObject& coin, GameObject& ground) {
             moveCoin({4.5f, 0, 0})(local, coin, ground);
             ground.SetActive(false);
         },
         {"coin.Enter:ground", "ground.Enter:coin", "coin.Stay:ground", "ground.Stay:coin", "coin.Exit:ground",
          "pairs 0"}},
        {"solid destroyed",
         [&](Engine& local, GameObject& coin, GameObject& ground) {
             moveCoin({4.5f, 0, 0})(local, coin, ground);
             ground.Destroy();
         },
         {"coin.Enter:ground", "ground.Enter:coin", "coin.Stay:ground", "ground.Stay:coin", "coin.Exit:ground",
          "pairs 0"}},
        {"solid enabled under the trigger",
         [&](Engine& local, GameObject& coin, GameObject& ground) {
             ground.GetComponent<BoxCollider2D>()->SetEnabled(false);
             moveCoin({4.5f, 0, 0})(local, coin, ground);
             ground.GetComponent<BoxCollider2D>()->SetEnabled(true);
         },
         {"coin.Enter:ground", "ground.Enter:coin", "coin.Stay:ground", "ground.Stay:coin", "pairs 1"}},
        {"trigger disabled",
         [&](Engine& local, GameObject& coin, GameObject& ground) {
             moveCoin({4.5f, 0, 0})(local, coin, ground);
             coin.GetComponent<BoxCollider2D>()->SetEnabled(false);
         },
         {"coin.Enter:ground", "ground.Enter:coin", "coin.Stay:ground", "ground.Stay:coin", "coin.Exit:ground",
          "ground.Exit:coin", "pairs 0"}},
        {"trigger switched off and on where it stood",
         [&](Engine& local, GameObject& coin, GameObject& ground) {
             moveCoin({4.5f, 0, 0})(local, coin, ground);
             coin.GetComponent<BoxCollider2D>()->SetEnabled(false);
             local.RunFrame();
             coin.GetComponent<BoxCollider2D>()->SetEnabled(true);
         },
         {"coin.Enter:ground", "ground.Enter:coin", "coin.Stay:ground", "ground.Stay:coin", "coin.Exit:ground",
          "ground.Exit:coin", "coin.Enter:ground", "ground.Enter:coin", "coin.Stay:ground", "ground.Stay:coin",
          "pairs 1"}},
        {"trigger destroyed",
         [&](Engine& local, GameObject& coin, GameObject& ground) {
             moveCoin({4.5f, 0, 0})(local, coin, ground);
             coin.Destroy();
         },
         {"coin.Enter:ground", "ground.Enter:coin", "coin.Stay:ground", "ground.Stay:coin", "ground.Exit:coin",
          "pairs 0"}},
        {"trigger turned solid",
         [&](Engine& local, GameObject& coin, GameObject& ground) {
             moveCoin({4.5f, 0, 0})(local, coin, ground);
             coin.GetComponent<BoxCollider2D>()->SetTrigger(false);
         },
         {"coin.Enter:ground", "ground.Enter:coin", "coin.Stay:ground", "ground.Stay:coin", "coin.Exit:ground",
          "ground.Exit:coin", "pairs 0"}},
    };
    for (const Case& c : cases) {
        const EventList before = RunContacts(false, c.script);
        EXPECT_EQ(before, c.expected) << c.name << " (not static)";
        EXPECT_EQ(RunContacts(true, c.script), before) << c.name;
    }
}

TEST_F(PhysicsTest, MarkingATouchedSolidStaticKeepsTheContactGoing) {
    const EventList seen = RunContacts(false, [](Engine& local, GameObject& coin, GameObject& ground) {
        coin.transform().SetPosition({4.5f, 0, 0});
        local.RunFrame();
        ground.GetComponent<BoxCollider2D>()->SetStatic(true);  // out of Box2D, into the index
        local.RunFrame();
        ground.GetComponent<BoxCollider2D>()->SetStatic(false);  // and back
    });
    EXPECT_THAT(seen,
                ElementsAre("coin.Enter:ground", "ground.Enter:coin", "coin.Stay:ground", "ground.Stay:coin",
                            "coin.Stay:ground", "ground.Stay:coin", "coin.Stay:ground", "ground.Stay:coin", "pairs 1"));
}

// Short rays ask a grid of cells over the static solids, long ones their tree: at every
// length, on both sides of the switch (a ray over more than 16 cells), the static scene must
// still answer as the same solids kept in Box2D do.
TEST_F(PhysicsTest, StaticSolidsAnswerRaysOfEveryLengthLikeOthers) {
    engine::ScopedLogCapture log;  // the bow tie is reported as crossing itself
    RayScene moving(false);
    RayScene fixed(true);
    const Vector2 directions[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-2, 1}, {1, -3}};
    int hits = 0;
    int compared = 0;
    for (float length = 0.3f; length < 14.0f; length += 0.61f) {
        for (float x = -7.1f; x <= 8.0f; x += 1.37f) {
            for (float y = -2.05f; y <= 9.0f; y += 1.13f) {
                for (const Vector2 direction : directions) {
                    for (const bool fromHero : {false, true}) {
                        const auto expected = moving.Cast({x, y}, direction, length, LayerMask::All(), fromHero);
                        const auto hit = fixed.Cast({x, y}, direction, length, LayerMask::All(), fromHero);
                        const std::string name = hit ? hit.collider->gameObject().name() : "-";
                        ASSERT_EQ(name, expected ? expected.collider->gameObject().name() : "-")
                            << "from " << x << "," << y << " towards " << direction << " over " << length;
                        EXPECT_NEAR(hit.distance, expected.distance, 1e-4f) << name;
                        EXPECT_NEAR(hit.normal.x, expected.normal.x, 1e-4f) << name;
                        EXPECT_NEAR(hit.normal.y, expected.normal.y, 1e-4f) << name;
                        hits += expected ? 1 : 0;
                        ++compared;
                    }
                }
            }
        }
    }
    EXPECT_GT(hits, compared / 10);
    EXPECT_LT(hits, compared);
}

// Two static solids side by side: a ray down their shared edge meets both tops at the same
// distance. Grid and tree both name the one indexed first.
TEST_F(PhysicsTest, ARayMeetingTwoStaticSolidsAtOnceNamesTheFirstIndexed) {
    for (const bool leftFirst : {true, false}) {
        Engine local(std::make_unique<engine::VirtualClock>(0.02));
        auto block = [&](const char* name, Vector3 at) { BoxIn(local, name, at, {1, 1}, kGround, false, true); };
        block(leftFirst ? "left" : "right", {leftFirst ? 0.5f : 1.5f, 0, 0});
        block(leftFirst ? "right" : "left", {leftFirst ? 1.5f : 0.5f, 0, 0});
        block("far above", {0.5f, 40, 0});  // makes the grid tall enough for the long ray to walk the tree
        const std::string first = leftFirst ? "left" : "right";
        for (const float length : {0.8f, 2.0f, 30.0f}) {  // grid, grid, tree
            const auto hit =
                local.physics().Raycast({1.0f, 0.5f + length}, {0, -1}, length + 1, LayerMask::Of(kGround));
            ASSERT_TRUE(hit) << length;
            EXPECT_EQ(hit.collider->gameObject().name(), first) << length;
            EXPECT_NEAR(hit.distance, length, 1e-4f);
        }
    }
}

// Rays bring moved colliders up to date only when one of them is a solid on a layer they
// look for. Whatever changed on a solid, the first ray that could see it does.
TEST_F(PhysicsTest, RaysSeeEveryChangeOfASolidAtOnce) {
    struct Case {
        const char* name;
        bool markStatic;
        std::function<void(GameObject& wall)> change;
        LayerMask mask;
        const char* expected;  // from a ray along the old wall's face, then over its new place
    };
    const LayerMask ground = LayerMask::Of(kGround);
    const LayerMask item = LayerMask::Of(kItem);
    const auto moveUp = [](GameObject& wall) { wall.transform().SetPosition({3, 10, 0}); };
    const auto toItem = [](GameObject& wall) { wall.SetLayer(kItem); };
    const auto toTrigger = [](GameObject& wall) { wall.GetComponent<BoxCollider2D>()->SetTrigger(true); };
    const auto grow = [](GameObject& wall) { wall.transform().SetLocalScale({1, 6, 1}); };
    const Case cases[] = {
        {"moved", false, moveUp, ground, "-wall"},
        {"moved, static", true, moveUp, ground, "-wall"},
        {"layer changed, old layer asked", false, toItem, ground, "--"},
        {"layer changed, new layer asked", false, toItem, item, "wall-"},
        {"layer changed, static, old layer asked", true, toItem, ground, "--"},
        {"layer changed, static, new layer asked", true, toItem, item, "wall-"},
        {"turned trigger", false, toTrigger, ground, "--"},
        {"turned trigger, static", true, toTrigger, ground, "--"},
        {"grown to its new place", false, grow, ground, "wallwall"},
        {"grown to its new place, static", true, grow, ground, "wallwall"},
    };
    for (const Case& c : cases) {
        engine::ScopedLogCapture log;  // a static collider that moves is reported
        Engine local(std::make_unique<engine::VirtualClock>(0.02));
        GameObject& wall = local.CreateObject("wall");
        wall.SetLayer(kGround);
        wall.transform().SetPosition({3, 0, 0});
        auto& box = wall.AddComponent<BoxCollider2D>();
        box.SetSize({1, 4});
        box.SetStatic(c.markStatic);
        // A mover on another layer keeps the moved list busy, as walking bodies do.
        GameObject& mover = local.CreateObject("mover");
        mover.SetLayer(kPlayer);
        mover.AddComponent<BoxCollider2D>();
        ASSERT_EQ(HitNameIn(local, {0, 0}, {1, 0}, 2.9f, ground), "wall") << c.name;

        c.change(wall);
        mover.transform().SetPosition({-5, 0, 0});
        // A ray on a layer no solid is on passes first: it need not bring anything up to date.
        EXPECT_EQ(HitNameIn(local, {0, 0}, {1, 0}, 2.9f, LayerMask::Of(kNothing)), "-") << c.name;
        const std::string seen =
            HitNameIn(local, {0, 0}, {1, 0}, 2.9f, c.mask) + HitNameIn(local, {0, 10}, {1, 0}, 2.9f, c.mask);
        EXPECT_EQ(seen, c.expected) << c.name;
    }
}

// Rays that report triggers wait for moved triggers too, and skip Box2D only when nothing of
// it on their layers lies near.
TEST_F(PhysicsTest, RaysThatSeeTriggersSeeMovedTriggersAtOnce) {
    engine::ScopedLogCapture log;
    GameObject& coin = Box("coin", {3, 0, 0}, {1, 1}, kItem, true);
    Box("ground", {3, -5, 0}, {20, 1}, kGround).GetComponent<BoxCollider2D>()->SetStatic(true);
    GameObject& mover = Box("mover", {-5, 0, 0}, {1, 1}, kPlayer);
    engine.physics().queriesHitTriggers = true;
    const LayerMask item = LayerMask::Of(kItem);
    EXPECT_EQ(HitName({0, 0}, {1, 0}, 2.9f, item), "coin");
    struct Step {
        Vector3 coinAt;
        Vector2 from;
        LayerMask mask;
        const char* expected;
    };
    const Step steps[] = {
        {{3, 10, 0}, {0, 0}, LayerMask::Of(kNothing), "-"},  // nothing there to bring up to date
        {{3, 10, 0}, {0, 0}, item, "-"},                     // the coin left
        {{3, 10, 0}, {0, 10}, item, "coin"},                 // and is found where it went
        {{3, 10, 0}, {0, 10}, LayerMask::Of(kGround), "-"},  // on its layer only
        {{3, 0, 0}, {0, 0}, item, "coin"},                   // and back
    };
    for (const Step& step : steps) {
        coin.transform().SetPosition(step.coinAt);
        mover.transform().SetPosition({-5, step.coinAt.y, 0});  // keeps solids waiting too
        EXPECT_EQ(HitName(step.from, {1, 0}, 2.9f, step.mask), step.expected) << step.coinAt << " " << step.from;
    }
    engine.physics().queriesHitTriggers = false;
    EXPECT_EQ(HitName({0, 0}, {1, 0}, 2.9f, item), "-");  // a trigger is not solid
}

// A collider that slides without turning is placed by a shortcut of the general move: at every
// step of a path (creeping, standing, a zero of the other sign, a jump, a turn) rays and trigger
// contacts find it exactly where a collider made there afresh is found.
TEST_F(PhysicsTest, ASlidingColliderIsFoundWhereAFreshOneWouldBe) {
    Engine fresh{std::make_unique<engine::VirtualClock>(0.02)};
    auto place = [](Engine& local, const char* name, Vector3 at, bool trigger) -> GameObject& {
        return BoxIn(local, name, at, {0.5f, 0.5f}, kPlayer, trigger);
    };
    for (Engine* local : {&engine, &fresh}) place(*local, "coin", {1.0f, 0.0f, 0.0f}, true);
    GameObject& walker = place(engine, "walker", {0.0f, 0.0f, 0.0f}, false);
    GameObject* remade = &place(fresh, "walker", {0.0f, 0.0f, 0.0f}, false);
    struct Pose {
        Vector3 position;
        float degrees;
    };
    const Pose path[] = {{{0.013f, 0.0f, 0.0f}, 0}, {{0.026f, 0.0f, 0.0f}, 0}, {{0.026f, 0.0f, 0.0f}, 0},
                         {{-0.0f, -0.0f, 0.0f}, 0},  {{0.4f, 0.1f, 0.0f}, 0},   {{0.47f, 0.13f, 0.0f}, 0},
                         {{0.5f, 0.2f, 0.0f}, 30},   {{0.51f, 0.2f, 0.0f}, 30}, {{3.0f, -2.0f, 0.0f}, 0},
                         {{0.74f, 0.0f, 0.0f}, 0},   {{0.76f, 0.0f, 0.0f}, 0},  {{0.5f, 0.0f, 0.0f}, 0}};
    const Vector2 origins[] = {{-2.0f, 0.0f}, {-2.0f, 0.24f}, {-2.0f, -0.26f}, {-2.0f, 0.2f}};
    for (const Pose& pose : path) {
        const auto turn = engine::Quaternion::Euler(0.0f, 0.0f, pose.degrees);
        walker.transform().SetPosition(pose.position);
        walker.transform().SetRotation(turn);
        remade->Destroy();
        fresh.RunFrame();  // the old one is gone
        remade = &place(fresh, "walker", pose.position, false);
        remade->transform().SetRotation(turn);
        engine.RunFrame();
        fresh.RunFrame();
        EXPECT_EQ(engine.physics().TouchingPairCount(), fresh.physics().TouchingPairCount()) << pose.position;
        for (const Vector2 origin : origins) {
            const auto moved = engine.physics().Raycast(origin, {1.0f, 0.0f}, 6.0f, LayerMask::Of(kPlayer));
            const auto made = fresh.physics().Raycast(origin, {1.0f, 0.0f}, 6.0f, LayerMask::Of(kPlayer));
            ASSERT_EQ(static_cast<bool>(moved), static_cast<bool>(made)) << pose.position << " " << origin;
            if (!moved) continue;
            EXPECT_EQ(moved.collider->gameObject().name(), made.collider->gameObject().name());
            EXPECT_EQ(moved.distance, made.distance) << pose.position << " " << origin;
            EXPECT_EQ(moved.point, made.point) << pose.position << " " << origin;
        }
    }
}

// A trigger that slides about among static solids skips checking pairs that cannot have
// changed since it last looked. On a long walk of small slides, rests exactly a skin above the
// floor, steps over seams and edges and jumps, its contacts are those of the same walk among
// the same solids held in Box2D, which are worked out afresh at every step.
TEST_F(PhysicsTest, ATriggerSlidingAmongStaticSolidsMeetsWhatItWouldAmongOthers) {
    struct World {
        EventList events;  // before the engine, which logs the trigger's last events as it goes
        Engine engine{std::make_unique<engine::VirtualClock>(0.02)};
        GameObject* trigger = nullptr;
    };
    struct Solid {
        const char* name;
        Vector3 at;
        Vector2 size;
    };
    const Solid solids[] = {{"floor", {0.0f, -0.5f, 0.0f}, {6.0f, 1.0f}},   {"step", {4.0f, -0.25f, 0.0f}, {2.0f, 1.5f}},
                            {"block", {1.0f, 1.5f, 0.0f}, {0.56f, 0.56f}}, {"post", {-2.0f, 0.5f, 0.0f}, {0.2f, 1.0f}},
                            {"far", {40.0f, 0.0f, 0.0f}, {1.0f, 1.0f}}};
    World indexed;
    World held;
    for (World* world : {&indexed, &held}) {
        for (const Solid& solid : solids) {
            BoxIn(world->engine, solid.name, solid.at, solid.size, kGround, false, world == &indexed);
        }
        // Resting on the floor as a walker does: its box a skin above the floor's.
        GameObject& trigger = BoxIn(world->engine, "walker", {-1.0f, 0.26f, 0.0f}, {0.5f, 0.5f}, kPlayer, true);
        trigger.AddComponent<EventLog>(world->events, "walker").logUpdates = false;
        world->trigger = &trigger;
    }
    std::mt19937 random(11);
    std::uniform_int_distribution<int> kind(0, 9);
    std::uniform_int_distribution<int> cell(-4, 4);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    Vector3 at{-1.0f, 0.26f, 0.0f};
    for (int step = 0; step < 5000; ++step) {
        switch (kind(random)) {
            case 0: at = {static_cast<float>(cell(random)), 0.26f, 0.0f}; break;  // set down on the floor
            case 1: at.y += 0.006f * unit(random); break;                         // a few hairs up or down
            case 2: at = {at.x, 0.76f + 0.02f * unit(random), 0.0f}; break;       // about the step's top
            case 3: at.x += 2.0f * unit(random); break;                           // a jump along
            default: at.x += 0.03f * unit(random); break;                         // walking
        }
        at.x = std::clamp(at.x, -4.0f, 6.0f);
        at.y = std::clamp(at.y, -0.5f, 2.0f);
        for (World* world : {&indexed, &held}) {
            world->events.clear();
            world->trigger->transform().SetPosition(at);
            world->engine.RunFrame();
            std::sort(world->events.begin(), world->events.end());
        }
        ASSERT_EQ(indexed.events, held.events) << "step " << step << " at " << at;
    }
}

// A body's probes along the y axis are answered from what the same probe met a step before
// while nothing can have changed in its column. On a long walk among seams, steps, a slope and
// pieces on other layers, every answer is the one a fresh look at the level gives (the other
// world's index changes before each of its rays, so it keeps nothing).
TEST_F(PhysicsTest, ProbesAlongTheYAxisAnswerAsAFreshLookWould) {
    struct World {
        Engine engine{std::make_unique<engine::VirtualClock>(0.02)};
        GameObject* walker = nullptr;
        GameObject* far = nullptr;
    };
    struct Piece {
        const char* name;
        Vector3 at;
        Vector2 size;
        int layer;
    };
    const Piece pieces[] = {{"floor", {-2.0f, -0.5f, 0.0f}, {4.0f, 1.0f}, kGround},
                            {"floor2", {2.0f, -0.5f, 0.0f}, {4.0f, 1.0f}, kGround},
                            {"step", {1.0f, 0.25f, 0.0f}, {0.56f, 0.5f}, kGround},
                            {"post", {-1.0f, 0.6f, 0.0f}, {0.1f, 1.2f}, kGround},
                            {"coin", {0.5f, 0.9f, 0.0f}, {0.3f, 0.3f}, kItem},
                            {"shelf", {-0.2f, 1.6f, 0.0f}, {1.5f, 0.2f}, kGround}};
    World fresh;
    World kept;
    for (World* world : {&fresh, &kept}) {
        Engine& local = world->engine;
        for (const Piece& piece : pieces) BoxIn(local, piece.name, piece.at, piece.size, piece.layer, false, true);
        GameObject& slope = local.CreateObject("slope");
        slope.SetLayer(kGround);
        auto& outline = slope.AddComponent<PolygonCollider2D>();
        outline.SetPoints({{3.0f, 0.0f}, {4.5f, 0.0f}, {4.5f, 1.0f}});
        outline.SetStatic(true);
        world->walker = &BoxIn(local, "walker", {0.0f, 0.0f, 0.0f}, {1.0f, 1.0f}, kPlayer, true);
        world->far = &BoxIn(local, "far", {500.0f, 0.0f, 0.0f}, {1.0f, 1.0f}, kNothing, false, true);
        local.RunFrame();
    }
    struct Probe {
        Vector2 offset;
        Vector2 direction;
        float distance;
        LayerMask mask;
    };
    const Probe probes[] = {{{-0.2f, 0.0f}, {0.0f, -1.0f}, 0.76f, LayerMask::Of(kGround)},
                            {{0.25f, 0.0f}, {0.0f, -1.0f}, 0.3f, LayerMask::Of(kGround)},
                            {{0.0f, 0.3f}, {0.0f, 1.0f}, 0.9f, LayerMask::Of(kGround) | LayerMask::Of(kItem)},
                            {{0.1f, 0.0f}, {0.0f, -1.0f}, 2.0f, LayerMask::Of(kItem)}};
    const float heights[] = {0.26f, 0.51f, 1.0f, 0.3f};
    std::mt19937 random(3);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    std::uniform_int_distribution<int> kind(0, 19);
    Vector3 at{-3.0f, heights[0], 0.0f};
    for (int step = 0; step < 4000; ++step) {
        const int what = kind(random);
        if (what == 0) at.y = heights[static_cast<std::size_t>(step) % 4];
        at.x += what == 1 ? 1.5f * unit(random) : 0.03f * unit(random);
        at.x = std::clamp(at.x, -4.0f, 5.0f);
        for (World* world : {&fresh, &kept}) {
            world->walker->transform().SetPosition(at);
            world->engine.RunFrame();
        }
        for (const Probe& probe : probes) {
            fresh.far->SetActive(false);  // the index changed: nothing kept holds
            const Vector2 origin = at.xy() + probe.offset;
            const auto expected = fresh.engine.physics().Raycast(origin, probe.direction, probe.distance, probe.mask,
                                                                 fresh.walker);
            fresh.far->SetActive(true);
            const auto found =
                kept.engine.physics().Raycast(origin, probe.direction, probe.distance, probe.mask, kept.walker);
            ASSERT_EQ(static_cast<bool>(found), static_cast<bool>(expected)) << "step " << step << " " << origin;
            if (!found) continue;
            ASSERT_EQ(found.collider->gameObject().name(), expected.collider->gameObject().name()) << step;
            ASSERT_EQ(found.point, expected.point) << "step " << step << " " << origin;
            ASSERT_EQ(found.normal, expected.normal) << step;
            ASSERT_EQ(found.distance, expected.distance) << step;
            ASSERT_EQ(found.fraction, expected.fraction) << step;
        }
    }
}

// Past a few solids in Box2D on a ray's layers, they are looked up in a grid of their boxes
// before Box2D is asked: a row of blocks with gaps answers every ray down as laid out, also
// after one of them moved.
TEST_F(PhysicsTest, ManySolidsInBox2DAnswerRaysAsLaidOut) {
    std::vector<GameObject*> blocks;
    for (int i = 0; i < 12; ++i) {
        blocks.push_back(&Box("block" + std::to_string(i), {2.0f * static_cast<float>(i), 0, 0}, {1, 1}, kGround));
    }
    const auto expectedUnder = [&](float x) -> std::string {
        for (const GameObject* block : blocks) {
            const float centre = block->transform().position().x;
            if (std::fabs(x - centre) < 0.5f) return block->name();
        }
        return "-";
    };
    for (const bool afterMove : {false, true}) {
        if (afterMove) blocks[5]->transform().SetPosition({11, 0, 0});  // into the gap beside it
        for (float x = -1.3f; x < 24.0f; x += 0.17f) {
            EXPECT_EQ(HitName({x, 3}, {0, -1}, 5, LayerMask::Of(kGround)), expectedUnder(x)) << x << " " << afterMove;
        }
    }
}

// The grid of those boxes has columns only: blocks stacked in the same columns, and rays
// along both axes at every height between them, still answer as laid out, with the caster's
// own block passed over, also after a block moved.
TEST_F(PhysicsTest, StackedSolidsInBox2DAnswerRaysAlongBothAxes) {
    struct Block {
        GameObject* object;
        Vector2 centre;
    };
    std::vector<Block> blocks;
    for (int row = 0; row < 3; ++row) {
        for (int i = 0; i < 10; ++i) {
            if (row == 1 && i % 4 == 3) continue;  // gaps in the middle row
            const Vector2 centre{1.5f * static_cast<float>(i) + 0.4f * static_cast<float>(row), 2.0f * static_cast<float>(row)};
            blocks.push_back({&Box("block" + std::to_string(row) + "-" + std::to_string(i), {centre.x, centre.y, 0},
                                   {1, 1}, kGround),
                              centre});
        }
    }
    // The nearest block the ray enters within its length, never the caster's nor one it starts in.
    const auto expected = [&](Vector2 from, Vector2 direction, float length, const GameObject* caster) -> std::string {
        std::string name = "-";
        float nearest = length;
        for (const Block& block : blocks) {
            if (block.object == caster) continue;
            const Vector2 lower = block.centre - Vector2{0.5f, 0.5f};
            const Vector2 upper = block.centre + Vector2{0.5f, 0.5f};
            const bool alongX = direction.y == 0.0f;
            const float across = alongX ? from.y : from.x;
            if (across <= (alongX ? lower.y : lower.x) || across >= (alongX ? upper.y : upper.x)) continue;
            const float start = alongX ? from.x : from.y;
            const float sign = alongX ? direction.x : direction.y;
            const float entry = sign > 0 ? (alongX ? lower.x : lower.y) - start : start - (alongX ? upper.x : upper.y);
            if (entry < 0.0f || entry > nearest) continue;
            nearest = entry;
            name = block.object->name();
        }
        return name;
    };
    const Vector2 directions[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    int hits = 0;
    int compared = 0;
    for (const bool afterMove : {false, true}) {
        if (afterMove) {
            blocks[4].centre = {7.1f, 2.9f};  // up between the rows
            blocks[4].object->transform().SetPosition({7.1f, 2.9f, 0});
        }
        int k = 0;
        for (float x = -1.3f; x < 16.0f; x += 0.23f) {
            for (float y = -1.1f; y < 5.5f; y += 0.29f) {
                for (const Vector2 direction : directions) {
                    const GameObject* caster = ++k % 5 == 0 ? blocks[static_cast<std::size_t>(k) % blocks.size()].object : nullptr;
                    const std::string want = expected({x, y}, direction, 3.0f, caster);
                    ASSERT_EQ(HitName({x, y}, direction, 3.0f, LayerMask::Of(kGround), caster), want)
                        << "from " << x << "," << y << " towards " << direction << " after move " << afterMove;
                    hits += want != "-" ? 1 : 0;
                    ++compared;
                }
            }
        }
    }
    EXPECT_GT(hits, compared / 10);
    EXPECT_LT(hits, compared);
}

TEST_F(PhysicsTest, MovingAStaticColliderIsReportedOnceAndStillWorks) {
    engine::ScopedLogCapture log;
    GameObject& wall = Box("wall", {3, 0, 0}, {1, 4}, kGround);
    wall.GetComponent<BoxCollider2D>()->SetStatic(true);
    const LayerMask ground = LayerMask::Of(kGround);
    EXPECT_EQ(HitName({0, 0}, {1, 0}, 10, ground), "wall");
    EXPECT_FALSE(log.Contains("moved"));

    wall.transform().SetPosition({0, 10, 0});
    EXPECT_EQ(HitName({0, 0}, {1, 0}, 10, ground), "-");
    EXPECT_EQ(HitName({0, 5}, {0, 1}, 10, ground), "wall");
    wall.transform().SetPosition({0, 8, 0});
    EXPECT_NEAR(engine.physics().Raycast({0, 5}, {0, 1}, 10, ground).distance, 1.0f, 1e-4f);
    const std::string& text = log.Text();
    const std::size_t first = text.find("\"wall\" moved");
    ASSERT_NE(first, std::string::npos);
    EXPECT_EQ(text.find("\"wall\" moved", first + 1), std::string::npos);
}

}  // namespace
