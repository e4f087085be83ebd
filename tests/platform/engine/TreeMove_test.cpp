#include "platform/engine/TreeMove.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// The shortcut must answer as the tree itself does, for walks of every kind: creeping, leading
// by the longest lead, turning back, resting, jumping away.
TEST(TreeMoveTest, StaysInTreeAnswersAsTheTreeMoves) {
    b2DynamicTree tree;
    const b2AABB start{{0.0f, 0.0f}, {0.5f, 0.5f}};
    const int32 proxy = tree.CreateProxy(start, nullptr);
    std::mt19937 random(7);
    std::uniform_real_distribution<float> step(-0.12f, 0.12f);
    std::uniform_int_distribution<int> kind(0, 5);
    b2AABB box = start;
    int moved = 0;
    int stayed = 0;
    for (int i = 0; i < 20000; ++i) {
        b2Vec2 move(step(random), step(random));
        b2Vec2 told = move;
        switch (kind(random)) {
            case 0: told = {move.x < 0.0f ? -0.09f : 0.09f, 0.0f}; break;  // the longest lead
            case 1: move = told = {0.0f, 0.0f}; break;                    // at rest
            case 2: move = {step(random) * 40.0f, 0.0f}; told = {0.0f, 0.0f}; break;  // placed afar
            case 3: told = {-move.x, -move.y}; break;  // told the other way
            default: break;
        }
        box.lowerBound += move;
        box.upperBound += move;
        const bool stays = engine::StaysInTree(tree.GetFatAABB(proxy), box, told);
        const bool reinserted = tree.MoveProxy(proxy, box, told);
        ASSERT_EQ(stays, !reinserted) << "move " << i;
        (reinserted ? moved : stayed) += 1;
    }
    // Both answers came up often enough to mean something.
    EXPECT_GT(moved, 1000);
    EXPECT_GT(stayed, 1000);
}

}  // namespace
