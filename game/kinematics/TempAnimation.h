// Lets an animation clip end the swimming pose: the clip raises the event "NotSwimming" at
// the moment the figure leaves the water, and this clears the "isSwimming" parameter of
// `anim`. It listens on the animator of its own object, which plays that clip.
#pragma once

#include "platform/engine/Component.h"

namespace engine {
class Animator;
}

namespace game {

class TempAnimation final : public engine::Component {
public:
    engine::Animator* anim = nullptr;  // the controller whose flag is cleared; may be absent

    // Called by the animation event of the same name.
    void NotSwimming();

protected:
    void Awake() override;
};

}  // namespace game
