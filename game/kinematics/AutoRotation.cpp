#include "game/kinematics/AutoRotation.h"

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/Transform.h"

namespace game {
namespace {

// Kept within one turn: an angle that grew for an hour of play would lose the precision a
// float has for small steps, and the spin would stutter.
float WithinOneTurn(float degrees) {
    const float wrapped = std::fmod(degrees, 360.0f);
    return wrapped < 0.0f ? wrapped + 360.0f : wrapped;
}

}  // namespace

void AutoRotation::Update() {
    const engine::Time& time = engine().time();
    const float frameTime = ignoreTimescale ? time.unscaledDeltaTime() : time.deltaTime();
    const engine::Vector3 angles = transform().localEulerAngles() + speedRotate * frameTime;
    transform().SetLocalEulerAngles({WithinOneTurn(angles.x), WithinOneTurn(angles.y), WithinOneTurn(angles.z)});
}

}  // namespace game
