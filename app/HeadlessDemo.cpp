/*
 * Builds a small scene in code, runs it for a given number of frames and returns what happened as
 * counts. Walker moves the hero by casting rays against the ground layer, while CoinSpawner places
 * pooled coins near the hero and Coin reports the touch and returns itself to the pool. All three
 * write into one DemoReport owned by RunHeadlessDemo, and Walker and Coin also share its output
 * stream. The coin template and the scene must be registered before the scene is loaded, since
 * loading and spawning look them up by name.
 */
#include "app/HeadlessDemo.h"

#include <iomanip>

#include "game/level/GameLayers.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace app {
namespace {

using engine::BoxCollider2D;
using engine::Engine;
using engine::GameObject;
using engine::LayerMask;
using engine::Sequence;
using engine::Vector2;
using engine::Vector3;

constexpr int kGroundLayer = game::GameLayers::kGround;
constexpr int kPlayerLayer = game::GameLayers::kPlayer;
constexpr int kItemLayer = game::GameLayers::kItem;

struct WalkerTuning {
    float gravity = -15.0f;     // world units/s²
    float speed = 2.0f;         // world units/s
    Vector2 size{0.5f, 0.9f};   // box, world units
    float skin = 0.01f;         // probes reach this far past the box edge
};

// The fixed format stays set on the stream after this returns, so the coordinates that callers
// print behind the stamp have fixed decimals too.
std::ostream& Stamp(std::ostream& out, const Engine& engine) {
    return out << "[t=" << std::fixed << std::setprecision(2) << engine.time().time() << "s] ";
}

// Falls, lands and walks, turning at walls: a tiny version of a ray-probing body.
class Walker final : public engine::Component {
public:
    Walker(WalkerTuning tuning, DemoReport& report, std::ostream& out) : tuning_(tuning), report_(report), out_(out) {}

protected:
    void Update() override {
        const float dt = engine().time().deltaTime();
        // Gravity builds up only in the air. On the ground velocity_.y stays 0, so the floor probe
        // below shrinks to halfHeight alone.
        if (!grounded_) velocity_.y += tuning_.gravity * dt;
        velocity_.x = tuning_.speed * direction_;
        Vector2 move = velocity_ * dt;
        const Vector2 position = transform().position().xy();
        const LayerMask solid = LayerMask::Of(kGroundLayer);
        const float halfWidth = tuning_.size.x * 0.5f + tuning_.skin;
        // The ray starts at the body's centre and covers half the box, the skin and this frame's
        // step: 0.25 + 0.01 + 2/60, about 0.29 units. Adding the step finds a wall before the move
        // would enter it.
        const auto wall = engine().physics().Raycast(position, {direction_, 0.0f}, halfWidth + std::fabs(move.x), solid,
                                                     &gameObject());
        if (wall) {
            // The hero stands still sideways for this one frame; the flipped direction_ reaches
            // velocity_.x at the next Update.
            move.x = 0.0f;
            direction_ = -direction_;
            ++report_.turns;
            Stamp(out_, engine()) << "hero met \"" << wall.collider->gameObject().name() << "\" and turned\n";
        }
        const float halfHeight = tuning_.size.y * 0.5f + tuning_.skin;
        // Cast from the position before this frame's sideways move, so a change in floor height is
        // noticed one frame after the centre has crossed it.
        const auto floor = engine().physics().Raycast(position, {0.0f, -1.0f}, halfHeight + std::fabs(move.y), solid,
                                                      &gameObject());
        const bool wasGrounded = grounded_;
        // A floor in reach does not count while the body is rising, so upward speed would not be
        // cancelled by the snap below.
        grounded_ = floor && velocity_.y <= 0.0f;
        if (grounded_) {
            // Puts the centre exactly halfHeight, 0.46 units, above the floor. With the floor 0.50
            // away the hero moves down 0.04. Over the 0.3 high step the distance is 0.16, so it
            // moves up 0.30: the wall ray at centre height passes above the step, and this line
            // does the climbing. Walking back off the step leaves the floor out of reach, so the
            // hero falls and a new landing is counted.
            move.y = -(floor.distance - halfHeight);
            velocity_.y = 0.0f;
            if (!wasGrounded) {
                ++report_.landings;
                Stamp(out_, engine()) << "hero landed on \"" << floor.collider->gameObject().name() << "\" at x="
                                      << std::setprecision(2) << floor.point.x << "\n";
            }
        }
        transform().Translate(Vector3(move));
    }

private:
    WalkerTuning tuning_;
    DemoReport& report_;
    std::ostream& out_;
    Vector2 velocity_{};
    float direction_ = 1.0f;
    bool grounded_ = false;
};

// A coin that counts itself when the hero touches it and goes back to the pool.
class Coin final : public engine::Component {
public:
    Coin(DemoReport& report, std::ostream& out) : report_(report), out_(out) {}

protected:
    // Coins are reused from the pool, so the flag has to be cleared each time one is enabled;
    // otherwise a coin taken once could not be collected again.
    void OnEnable() override { taken_ = false; }
    void OnTriggerEnter2D(engine::Collider2D& other) override {
        if (taken_ || other.gameObject().layer() != kPlayerLayer) return;
        // Set before the coin is counted and returned, so a further trigger during the same use
        // does not count it twice.
        taken_ = true;
        ++report_.coinsCollected;
        Stamp(out_, engine()) << "coin collected at x=" << std::setprecision(2) << transform().position().x << "\n";
        engine().pool().Return(gameObject());
    }

private:
    DemoReport& report_;
    std::ostream& out_;
    bool taken_ = false;
};

// Drops a coin from the pool in front of the hero every so often.
class CoinSpawner final : public engine::Component {
public:
    CoinSpawner(GameObject& hero, DemoReport& report) : hero_(hero.handle()), report_(report) {}

protected:
    void Start() override { StartSequence(SpawnCoins()); }

private:
    // Runs as a coroutine that waits first, so the first coin comes 1.2 seconds after Start and
    // the later ones at the same interval.
    Sequence SpawnCoins() {
        while (true) {
            co_await engine::WaitForSeconds(1.2);
            // Looked up again after each wait, because the hero may have gone in the meantime. A
            // handle can tell, where a kept reference would dangle; without a hero the spawning
            // ends.
            const GameObject* hero = hero_.Get();
            if (hero == nullptr) co_return;
            const Vector3 at = hero->transform().position();
            const float ahead = engine().random().Range(1.0f, 2.0f);
            engine().pool().Spawn("Items/Coin", {at.x + ahead, at.y, 0.0f});
            ++report_.coinsSpawned;
        }
    }

    engine::ObjectHandle hero_;
    DemoReport& report_;
};

GameObject& Solid(engine::Scene& scene, const std::string& name, std::vector<Vector2> outline) {
    GameObject& object = scene.CreateObject(name);
    object.SetLayer(kGroundLayer);
    object.AddComponent<engine::PolygonCollider2D>().SetPoints(std::move(outline));
    return object;
}

}  // namespace

DemoReport RunHeadlessDemo(int frames, std::uint64_t seed, std::ostream& out) {
    // Declared before the engine and so destroyed after it: the components and the registered
    // lambdas hold references to the report for as long as the engine lives.
    DemoReport report;
    game::GameLayers::Define();

    Engine engine(std::make_unique<engine::VirtualClock>(1.0 / 60.0), seed);
    engine.templates().Register("Items/Coin", [&](GameObject& coin) {
        coin.SetLayer(kItemLayer);
        auto& box = coin.AddComponent<BoxCollider2D>();
        box.SetSize({0.4f, 0.4f});
        box.SetTrigger(true);
        coin.AddComponent<Coin>(report, out);
    });
    engine.scenes().Register("Demo", [&](engine::Scene& scene) {
        // A floor with a step up half way, and a wall at each end.
        Solid(scene, "floor", {{-1, -5.26f}, {6, -5.26f}, {6, -4.7f}, {3, -4.7f}, {3, -5.0f}, {-1, -5.0f}});
        Solid(scene, "left wall", {{-1.5f, -5.26f}, {-1, -5.26f}, {-1, -2}, {-1.5f, -2}});
        Solid(scene, "right wall", {{6, -5.26f}, {6.5f, -5.26f}, {6.5f, -2}, {6, -2}});
        GameObject& hero = scene.CreateObject("hero");
        hero.SetLayer(kPlayerLayer);
        // The floor's surface here is at y = -5 and the hero comes to rest at -4.54, so the run
        // opens with a fall of 1.54 units.
        hero.transform().SetPosition({0, -3, 0});
        WalkerTuning tuning;
        hero.AddComponent<BoxCollider2D>().SetSize(tuning.size);
        hero.AddComponent<Walker>(tuning, report, out);
        scene.CreateObject("coins").AddComponent<CoinSpawner>(hero, report);
    });
    engine.scenes().LoadScene("Demo");
    out << "headless run: scene \"Demo\", " << frames << " frames of 1/60 s, seed " << seed << "\n";
    engine.RunFrames(frames);
    out << "done: " << engine.time().frameCount() << " frames, " << std::setprecision(2) << engine.time().time()
        << " s of game time, " << engine.physics().ColliderCount() << " colliders; " << report.landings
        << " landings, " << report.turns << " turns, " << report.coinsCollected << " of " << report.coinsSpawned
        << " coins collected\n";
    return report;
}

}  // namespace app
