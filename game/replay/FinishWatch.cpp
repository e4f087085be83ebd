/*
 * Chains into the global level hooks for the watch's lifetime: the constructor saves the current
 * ones, then installs lambdas that raise a flag and pass the call on. The owner reads the flags,
 * and the destructor puts the saved hooks back. Watches alive together must go in reverse order of
 * creation, or the hook of a dead one is put back.
 */
#include "game/replay/FinishWatch.h"

#include <algorithm>
#include <cmath>

#include "game/blocks/ItemKey.h"
#include "game/level/LevelExitHooks.h"
#include "game/level/LevelFile.h"
#include "game/level/PipeController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Transform.h"

namespace game {

FinishWatch::FinishWatch(bool watchPipes)
    : watchPipes_(watchPipes),
      bonus_(LevelExitHooks::showPanelBonus),
      endWorld_(ItemKey::showPanelEndWorld),
      loadScene_(LevelExitHooks::loadScene) {
    if (watchPipes_) {
        LevelExitHooks::loadScene = [this](engine::Engine& engine, const std::string& scene) {
            pipeChangedMap = true;
            if (loadScene_) {
                loadScene_(engine, scene);
            } else {
                // With no earlier hook saved, the scene is loaded directly, or the request would
                // end here.
                engine.scenes().LoadScene(scene);
            }
        };
    }
    LevelExitHooks::showPanelBonus = [this] {
        finished = true;
        if (bonus_) bonus_();
    };
    ItemKey::showPanelEndWorld = [this] {
        finished = true;
        if (endWorld_) endWorld_();
    };
}

FinishWatch::~FinishWatch() {
    if (watchPipes_) LevelExitHooks::loadScene = loadScene_;
    LevelExitHooks::showPanelBonus = bonus_;
    ItemKey::showPanelEndWorld = endWorld_;
}

float FinishWatch::EntryPipeDistance(engine::Engine& engine, const engine::Vector3& hero) {
    // Returned unchanged when the scene has no entry pipe.
    float nearest = 1e9f;
    for (const PipeController* pipe : PipeController::FindAll(engine.scenes().activeScene())) {
        if (!pipe->isComeIn) continue;
        const engine::Vector3 centre = pipe->transform().position();
        // Steps from the pipe's edge to the centre of its end cell: with cells of 1, a side pipe 4
        // wide at x 10 has its mouth at 10 - 2 + 0.5 = 8.5.
        const float half = LevelFile::kCellSize * 0.5f;
        // The mouth: the rectangle's left cell for a side pipe, its top cell for a standing one.
        const engine::Vector2 mouth = pipe->isHorizontal
                                          ? engine::Vector2{centre.x - pipe->width * 0.5f + half, centre.y}
                                          : engine::Vector2{centre.x, centre.y + pipe->height * 0.5f - half};
        nearest = std::min(nearest, std::hypot(hero.x - mouth.x, hero.y - mouth.y));
    }
    return nearest;
}

}  // namespace game
