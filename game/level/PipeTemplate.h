// The pipe of the level catalogue, "Level/pipeTemplate": an invisible trigger box on the
// layer "Pipe" with its PipeController, sized from the level file, and the arrow "Arrow"
// that floats over the mouth of an entry pipe (hidden until SetData shows it). The pipes'
// bodies are drawn by the map's tiles. Every number is in PipeTuning.
#pragma once

#include <string>

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

class MapLoader;
struct LevelPipe;

struct PipeTuning {
    // World units above the top of the pipe's box to the arrow's centre: over the head of a
    // big hero (0.9 tall) standing in the mouth, which is the top cell of the box.
    float arrowLift = 0.62f;
    // The mouth of a horizontal pipe is the left cell of its box (the hero walks in to the
    // right); the arrow floats over the middle of that cell, half a cell from the box's edge.
    float mouthCentre = 0.28f;
    std::string arrowSprite = "pipes/arrow";
    int arrowOrder = 2;  // in front of the tiles at the pipe's depth
};

class PipeTemplate final {
public:
    PipeTemplate() = delete;

    static const PipeTuning kTuning;

    // Registers the template unless it is registered already.
    static void Register(engine::Engine& engine);
    static void Build(engine::GameObject& root, const PipeTuning& tuning);
    // What the level builder does with each pipe it spawns (its pipeSetData): the
    // PipeController's SetData, then the arrow put over the mouth.
    static void SetData(engine::GameObject& pipe, const LevelPipe& object);
    // Makes the builder configure its pipes with SetData.
    static void Connect(MapLoader& loader);
};

}  // namespace game
