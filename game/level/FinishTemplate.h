// The finish of a main level, "Level/templateFinishPoint": a flag pole standing on the cell
// it is placed in and a little castle to its right. The root carries the
// FinishPointController; its children are the pieces the hero's CharacterAutoMove meets,
// told apart by their tags:
//   "Pole"         a trigger along the pole: grabbing it starts the slide and the flag;
//   "EndPole"      a trigger at the foot of the pole: the hero hops off to the right;
//   "FinishPoint"  a trigger in the castle door: the level is done.
// and "Block", a solid wall just right of the pole reaching far above the view, so that no
// jump gets past the pole without touching it; it goes when the hero leaves the pole.
// Every number is in FinishTuning.
#pragma once

#include <string>

#include "platform/engine/Vector.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

// World units from the root, which the level builder puts at the centre of the finish's
// cell, x to the right and y up.
struct FinishTuning {
    // The bottom edge of the cell: the ground the pole and the castle stand on.
    float groundY = -0.28f;
    // Ten cells: the pole stands higher than the eight-cell staircase that ends a level, so a
    // hero jumping off its top still meets the pole, not the air above it.
    float poleHeight = 5.6f;
    // The pole's trigger is a little wider than the drawn rod (0.07), so a hero stopped by the
    // block beside it still overlaps it at either size.
    float poleTriggerWidth = 0.3f;
    // The foot trigger: a cell high above the ground and as wide as a big hero, so a hero
    // sliding down meets it before it lands.
    engine::Vector2 endPoleSize{0.6f, 0.56f};
    // The block: its left face is 0.2 right of the pole's centre, where a hero touching it has
    // reached the pole's trigger; it rises 20 units, above the top of every map.
    float blockLeft = 0.2f;
    engine::Vector2 blockSize{0.3f, 20.0f};
    // The flag starts hanging just under the ball and runs 4.3 units down in 1 s (the hero
    // slides the pole's height in about 0.9 s at its pole gravity), stopping half a unit above
    // the foot.
    float flagTopGap = 0.36f;                        // from the top of the pole to the flag's centre
    float timeMoveFlag = 1.0f;                       // seconds
    engine::Vector3 vectorSpeed{0.0f, -4.3f, 0.0f};  // world units/s
    // The castle stands 3.5 cells right of the pole, its door centred there; the goal point
    // fills the door, so the hero walks in and stops in the doorway.
    float castleX = 1.96f;
    engine::Vector2 finishPointSize{0.3f, 1.2f};
    // Drawing: the castle and the pole behind the hero and the map's decorations, the flag in
    // front of the pole.
    int castleOrder = -2;
    int poleOrder = -1;
    int flagOrder = 1;
    std::string poleSprite = "finish/pole";
    std::string ballSprite = "finish/ball";
    std::string baseSprite = "finish/base";
    std::string flagSprite = "finish/flag";
    std::string castleSprite = "finish/castle";
};

class FinishTemplate final {
public:
    FinishTemplate() = delete;

    static const FinishTuning kTuning;
    static constexpr const char* kPoleTag = "Pole";
    static constexpr const char* kEndPoleTag = "EndPole";
    static constexpr const char* kFinishPointTag = "FinishPoint";

    // The engine template path of the catalogue field "templateFinishPoint".
    static std::string Path();
    // Registers the template unless it is registered already.
    static void Register(engine::Engine& engine);
    // Fills in a finish on an object being built by a template.
    static void Build(engine::GameObject& root, const FinishTuning& tuning);
};

}  // namespace game
