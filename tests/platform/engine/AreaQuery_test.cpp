// Physics2D::MayHitInArea against brute force: whenever it says no ray inside an area can hit,
// every ray laid inside it (along its edges, through its corners, across it, along both axes
// and diagonally) misses.
#include <cmath>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

#include "platform/engine/Collider2D.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

using engine::BoxCollider2D;
using engine::Engine;
using engine::GameObject;
using engine::LayerMask;
using engine::PolygonCollider2D;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr int kGround = 8;
constexpr int kPlayer = 9;
constexpr int kItem = 10;
constexpr int kNothing = 20;  // no collider is on it

struct Area {
    Vector2 lower;
    Vector2 upper;
};

struct AreaQueryTest : testing::Test {
    static void SetUpTestSuite() {
        engine::Layers::Define(kGround, "Ground");
        engine::Layers::Define(kPlayer, "Player");
        engine::Layers::Define(kItem, "Item");
    }

    engine::ScopedLogCapture log;  // the bow tie is reported as crossing itself
    Engine engine{std::make_unique<engine::VirtualClock>(0.02)};
    GameObject* hero = nullptr;
    GameObject* lift = nullptr;
    GameObject* coin = nullptr;
    GameObject* wall = nullptr;

    GameObject& Box(const std::string& name, Vector3 position, Vector2 size, int layer, bool trigger, bool markStatic) {
        GameObject& object = engine.CreateObject(name);
        object.SetLayer(layer);
        object.transform().SetPosition(position);
        auto& box = object.AddComponent<BoxCollider2D>();
        box.SetSize(size);
        box.SetTrigger(trigger);
        box.SetStatic(markStatic);
        return object;
    }
    void Polygon(const std::string& name, Vector3 position, std::vector<Vector2> points, int layer) {
        GameObject& object = engine.CreateObject(name);
        object.SetLayer(layer);
        object.transform().SetPosition(position);
        auto& polygon = object.AddComponent<PolygonCollider2D>();
        polygon.SetStatic(true);
        polygon.SetPoints(std::move(points));
    }

    void BuildScene() {
        Box("floor", {0, -4, 0}, {14, 1}, kGround, false, true);
        wall = &Box("wall", {6, 0, 0}, {1, 6}, kGround, false, true);
        Box("static crate", {-6, 1, 0}, {1, 1}, kItem, false, true);  // a static solid off the ground layer
        Polygon("slope", {-3, -3.5f, 0}, {{0, 0}, {3, 0}, {3, 2}}, kGround);
        Polygon("step", {0, 0, 0}, {{-1, 3}, {1, 3}, {1, 4}, {0, 4}, {0, 5}, {-1, 5}}, kGround);
        Polygon("bow tie", {3, 4, 0}, {{0, 0}, {1.5f, 1.5f}, {1.5f, 0}, {0, 1.5f}}, kGround);  // kept as an edge loop
        lift = &Box("lift", {2, -1, 0}, {2, 0.5f}, kGround, false, false);
        coin = &Box("coin", {-2, 1, 0}, {0.5f, 0.5f}, kItem, true, false);
        hero = &Box("hero", {0, 0, 0}, {1, 2}, kPlayer, false, false);
        // Past a handful of solids in Box2D on one layer they are looked up in a grid.
        for (int i = 0; i < 12; ++i) {
            Box("block" + std::to_string(i), {-7.0f + 1.3f * static_cast<float>(i), 7, 0}, {0.6f, 0.6f}, kPlayer, false,
                false);
        }
        // And a staircase of them, each column reaching its own heights.
        for (int i = 0; i < 6; ++i) {
            Box("stair" + std::to_string(i),
                {1.5f + 0.45f * static_cast<float>(i), -2.5f + 1.6f * static_cast<float>(i), 0}, {0.3f, 0.3f}, kPlayer,
                false, false);
        }
    }

    // The options of Cast and MayHit besides their mask and caster.
    bool hitTriggers = false;
    bool startInColliders = false;

    engine::QueryOptions Options(LayerMask mask, const GameObject* caster) const {
        engine::QueryOptions options{mask, caster};
        options.hitTriggers = hitTriggers;
        options.startInColliders = startInColliders;
        return options;
    }
    bool MayHit(Vector2 lower, Vector2 upper, LayerMask mask, const GameObject* caster = nullptr) {
        return engine.physics().MayHitInArea(lower, upper, Options(mask, caster));
    }

    engine::RaycastHit2D Cast(Vector2 from, Vector2 to, LayerMask mask, const GameObject* caster) {
        const Vector2 along = to - from;
        return engine.physics().Raycast(from, along, along.Magnitude(), Options(mask, caster));
    }

    // The first hit of any ray inside the area, by name; "-" when all miss.
    std::string AnyRayHits(const Area& area, LayerMask mask, const GameObject* caster, std::mt19937& random) {
        const Vector2 a = area.lower;
        const Vector2 b = area.upper;
        const Vector2 mid = (a + b) * 0.5f;
        const Vector2 corners[] = {a, {b.x, a.y}, b, {a.x, b.y}};
        struct Segment {
            Vector2 from, to;
        };
        std::vector<Segment> segments;
        for (int i = 0; i < 4; ++i) {
            const Vector2 p = corners[i];
            const Vector2 q = corners[(i + 1) % 4];
            segments.push_back({p, q});  // along each edge, both ways
            segments.push_back({q, p});
            segments.push_back({p, corners[(i + 2) % 4]});  // corner to corner
        }
        segments.push_back({{a.x, mid.y}, {b.x, mid.y}});  // across the middle
        segments.push_back({{b.x, mid.y}, {a.x, mid.y}});
        segments.push_back({{mid.x, a.y}, {mid.x, b.y}});
        segments.push_back({{mid.x, b.y}, {mid.x, a.y}});
        // And a few between points anywhere inside.
        std::uniform_real_distribution<float> share(0.0f, 1.0f);
        const auto inside = [&] {
            return Vector2{a.x + share(random) * (b.x - a.x), a.y + share(random) * (b.y - a.y)};
        };
        for (int i = 0; i < 4; ++i) segments.push_back({inside(), inside()});
        for (const Segment& segment : segments) {
            const auto hit = Cast(segment.from, segment.to, mask, caster);
            if (hit) return hit.collider->gameObject().name();
        }
        return "-";
    }

    // Areas that touch a shape's faces exactly, from every side, and some that stop short of
    // them by less than Box2D's skin.
    static std::vector<Area> EdgeAreas() {
        std::vector<Area> areas;
        const Area shapes[] = {
            {{5.5f, -3}, {6.5f, 3}},             // wall
            {{1, -1.25f}, {3, -0.75f}},          // lift
            {{-2.25f, 0.75f}, {-1.75f, 1.25f}},  // coin
            {{-0.5f, -1}, {0.5f, 1}},            // hero
            {{3, 4}, {4.5f, 5.5f}},              // bow tie
        };
        for (const Area& shape : shapes) {
            for (const float gap : {0.0f, 0.005f, 0.02f}) {
                areas.push_back({{shape.upper.x + gap, shape.lower.y}, {shape.upper.x + gap + 1, shape.upper.y}});
                areas.push_back({{shape.lower.x - gap - 1, shape.lower.y}, {shape.lower.x - gap, shape.upper.y}});
                areas.push_back({{shape.lower.x, shape.upper.y + gap}, {shape.upper.x, shape.upper.y + gap + 1}});
                areas.push_back({{shape.lower.x, shape.lower.y - gap - 1}, {shape.upper.x, shape.lower.y - gap}});
                // Touching at a corner only.
                areas.push_back({{shape.upper.x + gap, shape.upper.y + gap}, {shape.upper.x + 1, shape.upper.y + 1}});
            }
        }
        // A point and lines.
        areas.push_back({{0.3f, 2.2f}, {0.3f, 2.2f}});
        areas.push_back({{-4, 2.2f}, {4, 2.2f}});
        areas.push_back({{4.9f, -2}, {4.9f, 2}});
        return areas;
    }
};

TEST_F(AreaQueryTest, SaysNoOnlyWhenEveryRayInsideMisses) {
    BuildScene();
    engine.RunFrame();
    std::mt19937 random(20261223u);
    std::uniform_real_distribution<float> place(-8.0f, 8.0f);
    std::uniform_real_distribution<float> extent(0.0f, 2.5f);
    const LayerMask masks[] = {LayerMask::All(), LayerMask::Of(kGround), LayerMask::Of(kItem), LayerMask::Of(kPlayer),
                               LayerMask::Of(kNothing)};
    const std::vector<Area> edges = EdgeAreas();
    int saidNo = 0;
    int saidYes = 0;
    int yesAndHit = 0;
    for (int round = 0; round < 12; ++round) {
        hitTriggers = (round & 1) != 0;
        startInColliders = (round & 2) != 0;
        // Moved without a step: the question must see them where they are now.
        if (round >= 4) {
            lift->transform().SetPosition({place(random) * 0.5f, place(random) * 0.5f, 0});
            coin->transform().SetPosition({place(random) * 0.5f, place(random) * 0.5f, 0});
        }
        std::vector<Area> areas = round < 4 ? edges : std::vector<Area>{};
        for (int i = 0; i < 150; ++i) {
            const Vector2 lower{place(random), place(random)};
            areas.push_back({lower, lower + Vector2{extent(random), i % 5 == 0 ? 0.0f : extent(random)}});
        }
        for (const Area& area : areas) {
            for (const LayerMask mask : masks) {
                for (const GameObject* caster :
                     {static_cast<const GameObject*>(nullptr), static_cast<const GameObject*>(hero),
                      static_cast<const GameObject*>(lift), static_cast<const GameObject*>(wall)}) {
                    const bool mayHit = MayHit(area.lower, area.upper, mask, caster);
                    const std::string hit = AnyRayHits(area, mask, caster, random);
                    if (!mayHit) {
                        ++saidNo;
                        ASSERT_EQ(hit, "-") << "area " << area.lower << " to " << area.upper << " mask " << mask.value
                                            << " triggers " << hitTriggers << " start in " << startInColliders << " caster "
                                            << (caster != nullptr ? caster->name() : "none");
                    } else {
                        ++saidYes;
                        yesAndHit += hit != "-" ? 1 : 0;
                    }
                }
            }
        }
    }
    // Both answers were given often, and "may hit" mostly came with a hit.
    EXPECT_GT(saidNo, 3000);
    EXPECT_GT(saidYes, 3000);
    EXPECT_GT(yesAndHit, saidYes / 2);
}

// Areas drawn from the scene's own faces: touching counts, the caster's own colliders and
// layers off the mask do not, and triggers only for queries that see them.
TEST_F(AreaQueryTest, TouchingCountsAndOnlyWhatARayWouldSee) {
    BuildScene();
    engine.RunFrame();
    engine::Physics2D& physics = engine.physics();
    const LayerMask ground = LayerMask::Of(kGround);
    const LayerMask item = LayerMask::Of(kItem);
    struct Case {
        const char* name;
        Area area;
        LayerMask mask;
        bool hitTriggers;
        const GameObject* caster;
        bool expected;
    };
    const Case cases[] = {
        {"open air", {{2, 1}, {4, 2}}, LayerMask::All(), true, nullptr, false},
        {"touching the wall's face", {{4.5f, 0}, {5.5f, 1}}, ground, false, nullptr, true},
        {"within the wall's skin", {{4.5f, 0}, {5.495f, 1}}, ground, false, nullptr, true},
        {"short of the wall's skin", {{4.5f, 0}, {5.48f, 1}}, ground, false, nullptr, false},
        {"the wall off the mask", {{4.5f, 0}, {5.5f, 1}}, item, false, nullptr, false},
        {"the static crate on its layer", {{-5.5f, 1}, {-5, 1}}, item, false, nullptr, true},
        {"the coin passed over", {{-2, 1}, {-1, 1}}, item, false, nullptr, false},
        {"the coin seen", {{-2, 1}, {-1, 1}}, item, true, nullptr, true},
        {"the hero's own box", {{-0.4f, -0.5f}, {0.4f, 0.5f}}, LayerMask::Of(kPlayer), false, hero, false},
        {"the static wall's own pieces", {{4.5f, 0}, {5.5f, 1}}, ground, false, wall, false},
        {"the hero's box, another asks", {{-0.4f, -0.5f}, {0.4f, 0.5f}}, LayerMask::Of(kPlayer), false, lift, true},
        {"on the slope's face", {{-1.6f, -2.5f}, {-1.4f, -2.5f}}, ground, false, nullptr, true},
        {"the bow tie's loop", {{3.7f, 4.7f}, {3.8f, 4.8f}}, ground, false, nullptr, true},
        {"a layer nothing is on", {{-8, -8}, {8, 8}}, LayerMask::Of(kNothing), true, nullptr, false},
    };
    for (const Case& c : cases) {
        hitTriggers = c.hitTriggers;
        EXPECT_EQ(MayHit(c.area.lower, c.area.upper, c.mask, c.caster), c.expected) << c.name;
        // The corners may come in either order.
        EXPECT_EQ(MayHit(c.area.upper, c.area.lower, c.mask, c.caster), c.expected) << c.name;
    }
    hitTriggers = false;
    // An area that is not finite holds rays that are: it may always hit.
    EXPECT_TRUE(physics.MayHitInArea({2, 1}, {INFINITY, 2}, LayerMask::All()));
    EXPECT_TRUE(physics.MayHitInArea({NAN, 1}, {4, 2}, LayerMask::All()));
    // A body moved since the step is asked about where it is now.
    lift->transform().SetPosition({3, 1.5f, 0});
    EXPECT_TRUE(physics.MayHitInArea({2, 1}, {4, 2}, ground));
    EXPECT_FALSE(physics.MayHitInArea({1, -1.25f}, {3, -0.75f}, ground));
}

}  // namespace
