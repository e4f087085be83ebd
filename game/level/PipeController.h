// One pipe of a map: an entry pipe takes the hero down (or sideways) into it and on to the
// map it leads to; an exit pipe is where the hero comes out when arriving from the map it
// names. Spawned by the level builder from the pipe template and configured from the level
// file with SetData. The hero's CharacterPipeController finds it by touch and calls ComeIn.
// The slide hands the way back over to the next scene through Context.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Vector.h"

namespace engine {
class GameObject;
class Scene;
class Transform;
}  // namespace engine

namespace game {

class CharacterController;
struct LevelPipe;

class PipeController final : public engine::Component {
public:
    // The slide: 10 units further from the camera than the pipe, so the hero is drawn behind
    // it; 2 units down a vertical pipe, 1.5 units along a horizontal one at 0.18 below its
    // centre, so a small hero's feet stay in the pipe's mouth.
    static constexpr float kBehindPipe = 10.0f;
    static constexpr float kVerticalSlide = 2.0f;
    static constexpr float kHorizontalSlide = 1.5f;
    static constexpr float kHorizontalDrop = 0.18f;
    static constexpr float kHorizontalArrowAngle = 90.0f;  // degrees: the down arrow turned to point right
    // The arrow over an entry pipe nods into the pipe, so the way in catches the eye: world
    // units either way, and game seconds of one nod (it stands still while the game is paused).
    static constexpr float kArrowNod = 0.07f;
    static constexpr float kArrowNodSeconds = 0.9f;

    float width = 0.0f;  // world units
    float height = 0.0f;
    bool isComeIn = false;
    // Entry pipe: the destination map name. Exit pipe: the map name of the arrivals it serves.
    std::string level;
    bool isHorizontal = false;
    engine::Transform* arrow = nullptr;  // shown over entry pipes; may be absent
    engine::Vector3 startPos;
    engine::Vector3 endPos;
    bool isMoveCharacter = false;         // a slide is running
    float timeMovePipe = 1.5f;            // seconds a slide takes
    float timeMove = 0.0f;                // seconds of the slide so far
    engine::Transform* player = nullptr;  // the hero being moved
    std::string name;                     // name of the last property the file gave the pipe

    // Configures the pipe from its level-file object: size, role and destination, arrow.
    void SetData(const LevelPipe& object);
    // Where the arrow rests (local to the pipe); it nods about there.
    void PlaceArrow(engine::Vector3 rest);
    // Starts sliding the hero into an entry pipe. An exit pipe, a pipe that has taken the
    // hero already, and a pipe to no map of the game (logged) do nothing.
    void ComeIn(CharacterController& hero);

    // Every active pipe of the scene, in hierarchy order (root objects first to last, each
    // depth first).
    static std::vector<PipeController*> FindAll(const engine::Scene& scene);

protected:
    void Update() override;

private:
    void EndSlide();
    std::string MapBeingLeft() const;

    void NodArrow();

    bool hasTakenHero_ = false;
    engine::Vector3 arrowRest_{};
};

}  // namespace game
