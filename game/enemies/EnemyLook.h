// How an enemy is drawn from its animator's parameters, until clips play them: walk frames
// that swap at a steady rate while the body moves sideways ("SpeedX"), an air picture while
// it rises or falls ("SpeedY"), and the dead look once "Die" is set (another picture, upside
// down, or nothing at all). Plants, fish and wings cycle their frames all the time. It only
// reads parameters, so clips can take over without a change to the enemies' code.
// A component of the object that carries the sprite; the animator is usually the root's.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"

namespace engine {
class Animator;
class SpriteRenderer;
}  // namespace engine

namespace game {

class EnemyLook final : public engine::Component {
public:
    // Parameters smaller than this count as standing still.
    static constexpr float kStillSpeed = 0.01f;  // world units/s

    engine::Animator* animator = nullptr;              // none: always alive and still
    engine::SpriteRenderer* spriteRenderer = nullptr;  // none: the one on this object
    std::vector<std::string> frames;                   // atlas sprite names, cycled in order
    float framesPerSecond = 4.0f;                      // of game time
    bool animateWhileStill = false;                    // cycle even without sideways speed
    std::string idleSprite;                            // standing still; empty: the first frame
    std::string airSprite;                             // rising or falling; empty: keep walking
    std::string dieSprite;                             // dead; empty: keep the last picture
    bool flipOnDie = false;                            // dead: drawn upside down
    bool hideOnDie = false;                            // dead: not drawn at all

    // The time into a cycle of this length, std::fmod(time, cycle) to the bit: a step that
    // stays within the cycle or passes its end once is worked out here, anything else by the
    // library.
    static float WrapCycle(float time, float cycle);

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    bool IsDead() const;
    void ShowDead();
    void ShowAlive(float deltaTime);
    void Show(const std::string& sprite);

    float frameTime_ = 0.0f;  // seconds into the cycle
};

}  // namespace game
