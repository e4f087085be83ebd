// Our physics layer against bare Box2D doing the same geometric work, in the same run:
//   ray casts: short probe rays over a level of about 100 solid polygons;
//   one step:  200 moving trigger boxes over that level, with trigger contacts dispatched.
// Both sides of each pair are built from the same data (bench_level.h): the same convex
// pieces, bodies created in the same order, the same rays and the same motion. Each
// engine benchmark first checks, once, that both worlds give the same answers and reports
// the number of differences as a counter (it should read 0).
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "bench_level.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Physics2D.h"

namespace {

using bench::Level;
using bench::Ray;
using engine::Vector2;
using engine::Vector3;

// Times ray queries and trigger steps on two kinds of world, one made of engine objects and one of
// raw Box2D bodies. The level, hero, coins, rays and motion are built on first use, kept for the
// whole run and shared by both kinds. Ray worlds stay still once constructed, while step worlds
// walk through the motion table with a frame cursor of their own. The engine benchmarks first run
// CheckRays or CheckSteps, which use separate worlds and keep their results, and then time a fresh
// world; the baselines skip the check.
constexpr int kGroundLayer = 8;
constexpr int kHeroLayer = 9;
constexpr int kItemLayer = 10;
constexpr int kMoverLayer = 11;
constexpr std::size_t kCoinCount = 16;

// Movers are left out, as there are none in the ray worlds. BaselineRayMask must list the same
// layers, or the two sides answer different questions.
const engine::LayerMask kRayMask =
    engine::LayerMask::Of(kGroundLayer) | engine::LayerMask::Of(kHeroLayer) | engine::LayerMask::Of(kItemLayer);

// Layer 8 becomes 256 and layer 11 becomes 2048. Layers must stay within 0 to 15: a higher one is
// cut off to 0, a category that no mask matches.
std::uint16_t CategoryOf(int layer) { return static_cast<std::uint16_t>(1u << static_cast<unsigned>(layer)); }

// A static inside a function is built when first asked for, so the data below can depend on the
// level without relying on the order of initialisation.
const Level& TheLevel() {
    static const Level level = bench::BuildLevel();
    return level;
}

const bench::HeroBox& TheHero() {
    static const bench::HeroBox hero = bench::PlaceHero(TheLevel());
    return hero;
}

const std::vector<Vector2>& TheCoins() {
    static const std::vector<Vector2> coins = bench::PlaceCoins(TheLevel(), kCoinCount);
    return coins;
}

// Asks for the level and the hero, which builds them first if nothing has used them yet.
const std::vector<Ray>& TheRays() {
    static const std::vector<Ray> rays = bench::BuildRays(TheLevel(), TheHero());
    return rays;
}

const std::vector<Vector2>& TheMotion() {
    static const std::vector<Vector2> motion = bench::BuildMotion(TheLevel());
    return motion;
}

// The table is a flat run of rows, kMovers positions to a row. The frame number wraps, so frame
// kMotionFrames + 2 reads row 2 again and callers may count up without end. The pointer leads into
// the static table and is good for one row.
const Vector2* MotionFrame(std::size_t frame) { return &TheMotion()[(frame % bench::kMotionFrames) * bench::kMovers]; }

// The four corners of a box, counter-clockwise: the same points a BoxCollider2D gives.
std::vector<Vector2> BoxPoints(Vector2 size) {
    // A size of 0.4 by 0.4 gives h = (0.2, 0.2), so the corners run from (-0.2, -0.2) round to
    // (-0.2, 0.2), centred on the body's position.
    const Vector2 h{0.5f * size.x, 0.5f * size.y};
    return {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
}

// ---------------------------------------------------------------------------------------
// The engine side.

// Counts the trigger callbacks its object receives.
class TriggerCounter final : public engine::Component {
public:
    // Running totals that are not reset; a measurement takes the difference between two readings.
    std::uint64_t enters = 0;
    std::uint64_t stays = 0;
    std::uint64_t exits = 0;

protected:
    void OnTriggerEnter2D(engine::Collider2D& /*other*/) override { ++enters; }
    void OnTriggerStay2D(engine::Collider2D& /*other*/) override { ++stays; }
    void OnTriggerExit2D(engine::Collider2D& /*other*/) override { ++exits; }
};

// Counts physics steps, to prove that one frame is exactly one step.
class StepCounter final : public engine::Component {
public:
    std::uint64_t steps = 0;

protected:
    void FixedUpdate() override { ++steps; }
};

// An object switched off while it is set up, so its collider is built once, in place.
engine::GameObject& NewObject(engine::Engine& engine, std::string name, int layer, Vector2 position) {
    engine::GameObject& object = engine.CreateObject(std::move(name));
    // The object is returned switched off. The caller adds its components and must then call
    // SetActive(true) itself.
    object.SetActive(false);
    object.SetLayer(layer);
    object.transform().SetPosition(Vector3{position, 0.0f});
    return object;
}

// Passes on the whole outline, which may be concave, and leaves the splitting to the collider;
// AddBaselineLevel gives Box2D the ready-made convex pieces instead.
void AddEngineLevel(engine::Engine& engine, const Level& level) {
    std::size_t index = 0;
    for (const bench::Solid& solid : level.solids) {
        engine::GameObject& object =
            NewObject(engine, "solid " + std::to_string(index++), kGroundLayer, solid.position);
        auto& collider = object.AddComponent<engine::PolygonCollider2D>();
        collider.SetStatic(true);  // level geometry never moves
        collider.SetPoints(solid.outline);
        object.SetActive(true);
    }
}

// Returned still switched off, so that a caller can add more components, as EngineStepWorld does
// with its counters, before the box comes to life.
engine::GameObject& AddEngineBox(engine::Engine& engine, std::string name, int layer, Vector2 position, Vector2 size,
                                 bool trigger) {
    engine::GameObject& object = NewObject(engine, std::move(name), layer, position);
    auto& box = object.AddComponent<engine::BoxCollider2D>();
    box.SetSize(size);
    box.SetTrigger(trigger);
    return object;
}

// The coins are triggers and the hero is solid. A ray cast by the hero must pass through both,
// which gives the query something to reject besides the level.
struct EngineRayWorld {
    std::unique_ptr<engine::Engine> engine =
        std::make_unique<engine::Engine>(std::make_unique<engine::VirtualClock>(0.02));
    // Points at an object created by the engine above, so it is of use only as long as this world
    // lives.
    engine::GameObject* hero = nullptr;

    EngineRayWorld() {
        AddEngineLevel(*engine, TheLevel());
        std::size_t index = 0;
        for (Vector2 coin : TheCoins()) {
            AddEngineBox(*engine, "coin " + std::to_string(index++), kItemLayer, coin, {0.4f, 0.4f}, true)
                .SetActive(true);
        }
        hero = &AddEngineBox(*engine, "hero", kHeroLayer, TheHero().position, TheHero().size, false);
        hero->SetActive(true);
        engine->RunFrame();  // everything started and synchronised
    }
};

// All boxes are moved by hand from the motion table, so the same frame number means the same
// positions here and in BaselineStepWorld.
struct EngineStepWorld {
    std::unique_ptr<engine::Engine> engine =
        std::make_unique<engine::Engine>(std::make_unique<engine::VirtualClock>(0.02));
    std::vector<engine::GameObject*> movers;
    std::vector<TriggerCounter*> counters;
    StepCounter* stepCounter = nullptr;
    // The next row to show. It only grows; MotionFrame does the wrapping.
    std::size_t frame = 0;

    EngineStepWorld() {
        AddEngineLevel(*engine, TheLevel());
        const Vector2* start = MotionFrame(0);
        for (std::size_t i = 0; i < bench::kMovers; ++i) {
            engine::GameObject& mover = AddEngineBox(*engine, "mover " + std::to_string(i), kMoverLayer, start[i],
                                                     {bench::kMoverSize, bench::kMoverSize}, true);
            counters.push_back(&mover.AddComponent<TriggerCounter>());
            // One counter is enough, since it counts steps and not objects. Code that reads it
            // needs at least one mover.
            if (i == 0) stepCounter = &mover.AddComponent<StepCounter>();
            mover.SetActive(true);
            movers.push_back(&mover);
        }
        // Row 0 is shown and stepped here, so Advance goes on with row 1 and the step count
        // already stands at 1.
        engine->RunFrame();
        frame = 1;
    }

    // Places the movers directly at their next positions, without velocities, then runs one frame,
    // in which the contacts and their callbacks are worked out.
    void Advance() {
        const Vector2* row = MotionFrame(frame++);
        for (std::size_t i = 0; i < movers.size(); ++i) movers[i]->transform().SetPosition(Vector3{row[i], 0.0f});
        engine->RunFrame();
    }

    // Overwrites its arguments with the sums over all movers since the world was made. Call it
    // before and after a stretch of frames and subtract.
    void Totals(std::uint64_t& enters, std::uint64_t& stays, std::uint64_t& exits) const {
        enters = stays = exits = 0;
        for (const TriggerCounter* counter : counters) {
            enters += counter->enters;
            stays += counter->stays;
            exits += counter->exits;
        }
    }
};

// ---------------------------------------------------------------------------------------
// The bare Box2D side: one body per collider, one fixture per convex piece.

b2Body* AddBaselineBody(b2World& world, b2BodyType type, Vector2 position,
                        const std::vector<std::vector<Vector2>>& pieces, bool sensor, int layer) {
    b2BodyDef def;
    def.type = type;
    def.position.Set(position.x, position.y);
    def.gravityScale = 0.0f;
    // A sleeping body would drop out of the contact updates and make the baseline do less work.
    def.allowSleep = false;
    b2Body* body = world.CreateBody(&def);
    for (const auto& piece : pieces) {
        std::vector<b2Vec2> points;
        points.reserve(piece.size());
        for (Vector2 p : piece) points.emplace_back(p.x, p.y);
        b2PolygonShape polygon;
        // Box2D accepts only convex polygons with a small maximum number of corners, which is why
        // a solid arrives in pieces.
        polygon.Set(points.data(), static_cast<int32>(points.size()));
        b2FixtureDef fixture;
        // CreateFixture clones the shape, so a local polygon that ends with this pass of the loop
        // is enough.
        fixture.shape = &polygon;
        fixture.isSensor = sensor;
        fixture.density = 0.0f;
        // The mask bits keep their default, so contacts form between all layers; the category
        // matters only to the ray callback.
        fixture.filter.categoryBits = CategoryOf(layer);
        body->CreateFixture(&fixture);
    }
    return body;
}

// No gravity and no sleeping: bodies stay where the motion table puts them and remain awake.
std::unique_ptr<b2World> NewBaselineWorld() {
    auto world = std::make_unique<b2World>(b2Vec2(0.0f, 0.0f));
    world->SetAllowSleeping(false);
    return world;
}

// A solid becomes one static body with a fixture per piece, so a mover can have several contacts
// with the same solid.
void AddBaselineLevel(b2World& world, const Level& level) {
    for (const bench::Solid& solid : level.solids) {
        AddBaselineBody(world, b2_staticBody, solid.position, solid.pieces, false, kGroundLayer);
    }
}

// Needs no step before the first query, because creating a fixture enters it in the broad phase at
// once.
struct BaselineRayWorld {
    std::unique_ptr<b2World> world = NewBaselineWorld();
    b2Body* hero = nullptr;

    BaselineRayWorld() {
        AddBaselineLevel(*world, TheLevel());
        for (Vector2 coin : TheCoins()) {
            AddBaselineBody(*world, b2_staticBody, coin, {BoxPoints({0.4f, 0.4f})}, true, kItemLayer);
        }
        hero =
            AddBaselineBody(*world, b2_dynamicBody, TheHero().position, {BoxPoints(TheHero().size)}, false, kHeroLayer);
    }
};

// The least a closest-hit query needs: skip sensors, the caster and other layers.
struct BaselineClosestHit final : b2RayCastCallback {
    std::uint16_t mask = 0;
    const b2Body* caster = nullptr;
    // Stays null on a miss; the point, normal and fraction mean something only when it is set.
    const b2Fixture* fixture = nullptr;
    b2Vec2 point{0.0f, 0.0f};
    b2Vec2 normal{0.0f, 0.0f};
    float fraction = 1.0f;

    // Box2D reports fixtures in no particular order, and the return value steers the rest of the
    // query. -1 ignores this fixture and goes on; returning the fraction shortens the ray to this
    // hit. After a hit at 0.6 a fixture at 0.8 is out of reach, while one at 0.3 replaces it, so
    // the last hit stored is the closest and needs no comparison.
    float ReportFixture(b2Fixture* hit, const b2Vec2& hitPoint, const b2Vec2& hitNormal, float hitFraction) override {
        if (hit->IsSensor() || hit->GetBody() == caster || (hit->GetFilterData().categoryBits & mask) == 0)
            return -1.0f;
        fixture = hit;
        point = hitPoint;
        normal = hitNormal;
        fraction = hitFraction;
        return hitFraction;
    }
};

// Box2D wants two end points, so origin (1, 2), direction (0, -1) and length 0.5 become a ray from
// (1, 2) to (1, 1.5). The fraction is a share of that stretch: 0.4 lies 0.2 units from the origin.
// The stretch must not be empty, as Box2D asserts on a ray without length.
BaselineClosestHit BaselineRaycast(b2World& world, const Ray& ray, std::uint16_t mask, const b2Body* caster) {
    BaselineClosestHit callback;
    callback.mask = mask;
    callback.caster = caster;
    const b2Vec2 from(ray.origin.x, ray.origin.y);
    const b2Vec2 to(ray.origin.x + ray.direction.x * ray.length, ray.origin.y + ray.direction.y * ray.length);
    world.RayCast(&callback, from, to);
    return callback;
}

// 256 + 512 + 1024 = 1792, the same three layers as kRayMask.
std::uint16_t BaselineRayMask() { return CategoryOf(kGroundLayer) | CategoryOf(kHeroLayer) | CategoryOf(kItemLayer); }

// Does the least a listener can, so that the baseline also pays for the dispatch of its contact
// events.
struct CountingListener final : b2ContactListener {
    std::uint64_t begins = 0;
    std::uint64_t ends = 0;
    void BeginContact(b2Contact* /*contact*/) override { ++begins; }
    void EndContact(b2Contact* /*contact*/) override { ++ends; }
};

struct BaselineStepWorld {
    std::unique_ptr<b2World> world = NewBaselineWorld();
    CountingListener listener;
    std::vector<b2Body*> movers;
    // Summed over all steps so far, not the number of contacts touching now.
    std::uint64_t touching = 0;
    std::size_t frame = 0;

    BaselineStepWorld() {
        // Set before the first step so that its contacts are counted too. The world keeps a plain
        // pointer to the member, so this struct must not be moved once it is built.
        world->SetContactListener(&listener);
        AddBaselineLevel(*world, TheLevel());
        const Vector2* start = MotionFrame(0);
        const std::vector<std::vector<Vector2>> box{BoxPoints({bench::kMoverSize, bench::kMoverSize})};
        for (std::size_t i = 0; i < bench::kMovers; ++i) {
            movers.push_back(AddBaselineBody(*world, b2_dynamicBody, start[i], box, true, kMoverLayer));
        }
        // With a time step of zero Box2D finds and updates contacts but solves and moves nothing,
        // which leaves just the work being compared.
        world->Step(0.0f, 0, 0);
        CountTouching();
        frame = 1;
    }

    // To be called once after each step. The contact list also holds pairs whose enlarged bounds
    // overlap without the shapes meeting, hence the test.
    void CountTouching() {
        for (b2Contact* contact = world->GetContactList(); contact != nullptr; contact = contact->GetNext()) {
            if (contact->IsTouching()) ++touching;
        }
    }

    // Mirrors EngineStepWorld::Advance row for row; both begin at row 1, so equal numbers of calls
    // keep the two worlds in the same pose.
    void Advance() {
        const Vector2* row = MotionFrame(frame++);
        for (std::size_t i = 0; i < movers.size(); ++i) movers[i]->SetTransform(b2Vec2(row[i].x, row[i].y), 0.0f);
        world->Step(0.0f, 0, 0);
        CountTouching();
    }

    // Pairs of bodies with at least one touching contact: what the engine calls touching pairs.
    std::size_t TouchingBodyPairs() const {
        // A set, because a mover that touches two pieces of one solid has two contacts but is one
        // pair.
        std::set<std::pair<const b2Body*, const b2Body*>> pairs;
        for (const b2Contact* contact = world->GetContactList(); contact != nullptr; contact = contact->GetNext()) {
            if (!contact->IsTouching()) continue;
            const b2Body* a = contact->GetFixtureA()->GetBody();
            const b2Body* b = contact->GetFixtureB()->GetBody();
            // Puts the two bodies in a fixed order, so that (a, b) and (b, a) become the same
            // entry.
            if (b < a) std::swap(a, b);
            pairs.emplace(a, b);
        }
        return pairs.size();
    }
};

// ---------------------------------------------------------------------------------------
// Checks, run once: both worlds must agree before their timings are compared.

struct RayCheck {
    std::size_t mismatches = 0;
    std::size_t hits = 0;
};

// The benchmark library may call a benchmark function several times while it settles the iteration
// count; the static keeps the comparison to one run.
const RayCheck& CheckRays() {
    static const RayCheck check = [] {
        RayCheck result;
        EngineRayWorld ours;
        BaselineRayWorld bare;
        for (const Ray& ray : TheRays()) {
            const auto hit = ours.engine->physics().Raycast(ray.origin, ray.direction, ray.length, kRayMask, ours.hero);
            const auto base = BaselineRaycast(*bare.world, ray, BaselineRayMask(), bare.hero);
            // Two misses agree, and so do two hits whose fractions differ by at most 0.00001: 0.5
            // against 0.500005 passes, against 0.50002 it does not. The shape that was hit is not
            // compared.
            const bool same = (hit.collider != nullptr) == (base.fixture != nullptr) &&
                              (hit.collider == nullptr || std::fabs(hit.fraction - base.fraction) <= 1e-5f);
            if (!same) ++result.mismatches;
            if (hit) ++result.hits;
        }
        return result;
    }();
    return check;
}

struct StepCheck {
    std::size_t mismatchedFrames = 0;
    double meanTouchingPairs = 0.0;
    double meanContacts = 0.0;  // Box2D contacts (fat boxes overlap), touching or not
    double meanMoverMoverTouching = 0.0;
};

// Both worlds advance through one full period: rows 1 to the last, then row 0 again, so each pose
// is compared once.
const StepCheck& CheckSteps() {
    static const StepCheck check = [] {
        StepCheck result;
        EngineStepWorld ours;
        BaselineStepWorld bare;
        std::size_t total = 0;
        std::size_t contacts = 0;
        std::size_t moverMover = 0;
        for (std::size_t i = 0; i < bench::kMotionFrames; ++i) {
            ours.Advance();
            bare.Advance();
            const std::size_t pairs = ours.engine->physics().TouchingPairCount();
            // Compares the number of touching pairs, not which pairs they are.
            if (pairs != bare.TouchingBodyPairs()) ++result.mismatchedFrames;
            total += pairs;
            contacts += static_cast<std::size_t>(bare.world->GetContactCount());
            for (const b2Contact* c = bare.world->GetContactList(); c != nullptr; c = c->GetNext()) {
                // The level's bodies are static and the movers dynamic, so two dynamic bodies mean
                // two movers. A mover has a single fixture, which makes one contact one pair.
                if (c->IsTouching() && c->GetFixtureA()->GetBody()->GetType() == b2_dynamicBody &&
                    c->GetFixtureB()->GetBody()->GetType() == b2_dynamicBody) {
                    ++moverMover;
                }
            }
        }
        result.meanContacts = static_cast<double>(contacts) / static_cast<double>(bench::kMotionFrames);
        result.meanMoverMoverTouching = static_cast<double>(moverMover) / static_cast<double>(bench::kMotionFrames);
        // One step from the constructor plus one per Advance. Any other total means that a frame
        // was not exactly one step, and it adds one to the mismatches.
        if (ours.stepCounter->steps != bench::kMotionFrames + 1) ++result.mismatchedFrames;
        result.meanTouchingPairs = static_cast<double>(total) / static_cast<double>(bench::kMotionFrames);
        return result;
    }();
    return check;
}

void ReportLevel(benchmark::State& state) {
    state.counters["polygons"] = static_cast<double>(TheLevel().solids.size());
    state.counters["concave"] = static_cast<double>(TheLevel().concaveCount);
    state.counters["pieces"] = static_cast<double>(TheLevel().pieceCount);
}

// ---------------------------------------------------------------------------------------
// The benchmarks.

void BM_Raycast(benchmark::State& state) {
    // Done before the timed loop, so the comparison does not count towards the ray times.
    const RayCheck& check = CheckRays();
    EngineRayWorld world;
    engine::Physics2D& physics = world.engine->physics();
    const std::vector<Ray>& rays = TheRays();
    const engine::GameObject* caster = world.hero;
    std::size_t i = 0;
    for (auto _ : state) {
        // The mask stands in for a remainder and works only if kRayCount is a power of two: with 8
        // rays, i = 9 gives 9 & 7 = 1, the second ray.
        const Ray& ray = rays[i++ & (bench::kRayCount - 1)];
        benchmark::DoNotOptimize(physics.Raycast(ray.origin, ray.direction, ray.length, kRayMask, caster));
    }
    // One ray per iteration, so the items per second shown are rays per second.
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
    ReportLevel(state);
    // The share comes from the one pass of CheckRays over the rays, not from the timed loop.
    state.counters["hitRate"] = static_cast<double>(check.hits) / static_cast<double>(bench::kRayCount);
    state.counters["mismatches"] = static_cast<double>(check.mismatches);
}
BENCHMARK(BM_Raycast);

void BM_RaycastBaseline(benchmark::State& state) {
    BaselineRayWorld world;
    const std::vector<Ray>& rays = TheRays();
    // Worked out once, outside the loop, like the constant mask on the engine side.
    const std::uint16_t mask = BaselineRayMask();
    std::size_t i = 0;
    for (auto _ : state) {
        const Ray& ray = rays[i++ & (bench::kRayCount - 1)];
        benchmark::DoNotOptimize(BaselineRaycast(*world.world, ray, mask, world.hero));
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
    ReportLevel(state);
}
BENCHMARK(BM_RaycastBaseline);

void BM_PhysicsStep200Boxes(benchmark::State& state) {
    const StepCheck& check = CheckSteps();
    // A new world, since the one used by CheckSteps is gone when the check returns.
    EngineStepWorld world;
    // One period of motion first, so that contacts and the tree are in their steady state.
    for (std::size_t k = 0; k < bench::kMotionFrames; ++k) world.Advance();
    // Readings taken after the warm-up, to be subtracted below so that the callbacks and steps of
    // the warm-up are left out.
    std::uint64_t enters0 = 0, stays0 = 0, exits0 = 0;
    world.Totals(enters0, stays0, exits0);
    const std::uint64_t steps0 = world.stepCounter->steps;
    for (auto _ : state) world.Advance();
    std::uint64_t enters = 0, stays = 0, exits = 0;
    world.Totals(enters, stays, exits);
    using benchmark::Counter;
    // kAvgIterations divides by the number of iterations: 5000 callbacks over 100 frames are shown
    // as 50.
    state.counters["enters"] = Counter(static_cast<double>(enters - enters0), Counter::kAvgIterations);
    state.counters["stays"] = Counter(static_cast<double>(stays - stays0), Counter::kAvgIterations);
    state.counters["exits"] = Counter(static_cast<double>(exits - exits0), Counter::kAvgIterations);
    // Reads 1 when each timed frame made exactly one physics step.
    state.counters["steps"] = Counter(static_cast<double>(world.stepCounter->steps - steps0), Counter::kAvgIterations);
    // This and the next three values come from CheckSteps and its single period, so they do not
    // depend on how many frames were timed.
    state.counters["pairs"] = check.meanTouchingPairs;
    state.counters["contacts"] = check.meanContacts;
    state.counters["boxBoxPairs"] = check.meanMoverMoverTouching;
    state.counters["mismatches"] = static_cast<double>(check.mismatchedFrames);
}
BENCHMARK(BM_PhysicsStep200Boxes)->Unit(benchmark::kMicrosecond);

void BM_PhysicsStep200BoxesBaseline(benchmark::State& state) {
    BaselineStepWorld world;
    // The same warm-up as on the engine side, so both loops start from the same row of the motion.
    for (std::size_t k = 0; k < bench::kMotionFrames; ++k) world.Advance();
    const std::uint64_t begins0 = world.listener.begins;
    const std::uint64_t ends0 = world.listener.ends;
    const std::uint64_t touching0 = world.touching;
    for (auto _ : state) world.Advance();
    using benchmark::Counter;
    state.counters["begins"] = Counter(static_cast<double>(world.listener.begins - begins0), Counter::kAvgIterations);
    // Counts contacts between fixtures, once per step, whereas the engine's stays are callbacks
    // added up over the movers; the two figures are not in the same unit.
    state.counters["touching"] = Counter(static_cast<double>(world.touching - touching0), Counter::kAvgIterations);
    state.counters["ends"] = Counter(static_cast<double>(world.listener.ends - ends0), Counter::kAvgIterations);
}
BENCHMARK(BM_PhysicsStep200BoxesBaseline)->Unit(benchmark::kMicrosecond);

}  // namespace
