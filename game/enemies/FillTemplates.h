// The level-catalogue templates of pit fills: lava and water, each as a surface cell (its
// waves at the top) and a deep cell, placed one per cell of the "Item" layer. Each is a
// picture and a DeadlyFill trigger. Every number is in the tuning struct.
#pragma once

#include <string>

#include "platform/engine/Vector.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

struct FillTuning {
    std::string sprite;  // atlas name, one cell, pivot at its centre
    // World units, from the cell's centre. A surface cell reaches 0.2 below the cell's top
    // edge, so a hero touching the waves dips in before it is taken; a deep cell fills it.
    engine::Vector2 boxSize{0.56f, 0.56f};
    engine::Vector2 boxOffset{0.0f, 0.0f};
    int sortingOrder = 2;  // in front of the map's tiles; fish wait behind it at their depth
    // Cells per second the picture drifts sideways by itself (0: it stands still). Drawing
    // only, on the game clock: the trigger box never moves.
    float drift = 0.0f;
};

class FillTemplates final {
public:
    FillTemplates() = delete;

    static const FillTuning kLava;
    static const FillTuning kLavaDeep;
    static const FillTuning kWater;
    static const FillTuning kWaterDeep;

    // Registers every template of this file that is not registered yet.
    static void Register(engine::Engine& engine);
    static void BuildFill(engine::GameObject& root, const FillTuning& tuning);
};

}  // namespace game
