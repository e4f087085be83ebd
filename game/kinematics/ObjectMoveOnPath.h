// The path mover that shuttles an object between two points; a kinematic body standing on
// an object tagged "MovingPlatform" rides it through this component. For now only the type
// exists: the movers work fills in its fields and movement.
#pragma once

#include "platform/engine/Component.h"

namespace game {

class ObjectMoveOnPath final : public engine::Component {};

}  // namespace game
