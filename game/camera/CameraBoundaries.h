// The four numeric limits of the follow camera, in world units: the visible area is kept
// between Left and Right and between Bottom and Top. Sits on the camera object beside
// FollowCamera, which applies it; the level builder sets the limits of each map.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Vector.h"

namespace game {

class CameraBoundaries final : public engine::Component {
public:
    float Left = -10.0f;
    float Right = 10.0f;
    float Bottom = -5.0f;
    float Top = 5.0f;

    // Where a view of this half size centred at `centre` has to go to stay inside. An area
    // narrower (or lower) than the view keeps the view centred on it.
    engine::Vector2 Clamp(engine::Vector2 centre, float halfWidth, float halfHeight) const;

private:
    static float ClampAxis(float value, float low, float high, float half);
};

}  // namespace game
