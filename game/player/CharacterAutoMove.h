// The hero's part of the level finish: when its finish detector touches the flag pole the
// game takes the hero over. It slides down slowly while the flag runs down, hops off to the
// right at the foot of the pole, walks on by itself and stops at the goal point, where the
// next level is saved and unlocked and the bonus panel leads on. On the hero's finish
// detector (a trigger child of the hero); the finish pieces are told apart by their tags.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"

namespace engine {
class Collider2D;
}

namespace game {

class CharacterController;

class CharacterAutoMove final : public engine::Component {
public:
    static constexpr float kPoleGravityScale = 0.4f;  // the slide down the pole
    // The hop off the foot of the pole: direction right (so the body walks on at its own
    // speed) and 2 units/s up.
    static constexpr float kHopX = 1.0f;
    static constexpr float kHopY = 2.0f;

    CharacterController* characterController = nullptr;  // the hero; found among the parents if unset
    bool isTouchFinish = false;                          // the goal point was reached
    bool isTouchEnd = false;                             // the foot of the pole was reached

protected:
    void Awake() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerStay2D(engine::Collider2D& other) override;

private:
    void Touch(engine::Collider2D& other);
    void TouchPole(engine::Collider2D& pole);
    void TouchEndPole(engine::Collider2D& endPole);
    void TouchFinishPoint();
    // Saves and unlocks the level after this one and opens the bonus panel; refuses (logged,
    // nothing saved) when no main level follows.
    void GoToNextLevel();
    void EndOfContent(const std::string& mapName, const std::vector<std::string>& exitPipeLevels);
    std::string CurrentMapName() const;
};

}  // namespace game
