#include "game/kinematics/Rotate.h"

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Transform.h"

namespace game {

void Rotate::Start() { angle = transform().eulerAngles(); }

void Rotate::Update() {
    // Within one turn, so that hours of spinning keep the precision of the first second.
    angle.y = std::fmod(angle.y + kDegreesPerSecond * engine().time().deltaTime(), 360.0f);
    transform().SetRotation(engine::Quaternion::Euler(angle));
}

}  // namespace game
