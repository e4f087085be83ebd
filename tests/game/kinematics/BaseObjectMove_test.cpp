// The turner: a walker between two walls turns at each, kinds deriving from it are heard
// through the virtual hooks, and a turner without a body says so.
#include "game/kinematics/BaseObjectMove.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "game/kinematics/BaseObjectController.h"
#include "game/level/GameLayers.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// Counts the hooks and keeps the turning of the base.
class CountingMove final : public BaseObjectMove {
public:
    int walls = 0;
    int landings = 0;
    void OnCollidingVertical() override {
        ++walls;
        BaseObjectMove::OnCollidingVertical();
    }
    void OnCollidingBottom() override { ++landings; }
};

struct BaseObjectMoveTest : testing::Test {
    static void SetUpTestSuite() { GameLayers::Define(); }

    engine::Engine engine{std::make_unique<engine::VirtualClock>(0.02)};

    void Solid(Vector3 centre, Vector2 size) {
        GameObject& object = engine.CreateObject("solid");
        object.SetLayer(GameLayers::kGround);
        object.transform().SetPosition(centre);
        object.AddComponent<engine::BoxCollider2D>().SetSize(size);
    }

    // A walking item on the floor between walls at x = -3 and x = 3, heading right.
    template <typename Move>
    Move& Walker() {
        Solid({0, -0.5f, 0}, {10, 1});
        Solid({-3.5f, 1, 0}, {1, 2});
        Solid({3.5f, 1, 0}, {1, 2});
        GameObject& object = engine.CreateObject("walker");
        object.SetActive(false);
        object.SetLayer(GameLayers::kItem);
        object.transform().SetPosition({0, 0.3f, 0});
        object.AddComponent<engine::BoxCollider2D>().SetSize({0.5f, 0.5f});
        auto& body = object.AddComponent<BaseObjectController>();
        body.layerNotPass = engine::LayerMask::Of(GameLayers::kGround);
        body.speed = 2.0f;
        body.numberRayHorizontal = 3;
        body.numberRayVertical = 3;
        Move& move = object.AddComponent<Move>();
        object.SetActive(true);
        body.SetMoveDirection(1);
        return move;
    }
};

TEST_F(BaseObjectMoveTest, AWalkerTurnsEachTimeItRunsIntoAWall) {
    auto& move = Walker<BaseObjectMove>();
    BaseObjectController& body = *move.baseObjectController;
    ASSERT_EQ(&body, move.gameObject().GetComponent<BaseObjectController>());
    std::vector<int> headings;
    float leftmost = 0.0f;
    float rightmost = 0.0f;
    // 6 units of floor between the walls at 2 units/s: about 2.75 s a crossing.
    for (int frame = 0; frame < 600; ++frame) {
        engine.RunFrame();
        if (headings.empty() || headings.back() != body.direction) headings.push_back(body.direction);
        leftmost = std::min(leftmost, move.transform().position().x);
        rightmost = std::max(rightmost, move.transform().position().x);
    }
    EXPECT_EQ(headings, (std::vector<int>{1, -1, 1, -1, 1}));
    // It reached both walls and never went into one.
    EXPECT_NEAR(leftmost, -3.0f + 0.25f, 0.1f);
    EXPECT_NEAR(rightmost, 3.0f - 0.25f, 0.1f);
}

TEST_F(BaseObjectMoveTest, KindsDerivingFromItAreHeardThroughTheHooks) {
    auto& move = Walker<CountingMove>();
    BaseObjectController& body = *move.baseObjectController;
    for (int frame = 0; frame < 200 && move.walls == 0; ++frame) engine.RunFrame();
    EXPECT_EQ(move.walls, 1);
    EXPECT_EQ(move.landings, 1);
    EXPECT_EQ(body.direction, -1);
}

TEST_F(BaseObjectMoveTest, WithoutABodyItSaysSoAndDoesNothing) {
    engine::ScopedLogCapture log;
    GameObject& object = engine.CreateObject("no body");
    object.AddComponent<BaseObjectMove>();
    EXPECT_TRUE(log.Contains("'no body' has no BaseObjectController"));
    engine.RunFrames(3);
}

}  // namespace
}  // namespace game
