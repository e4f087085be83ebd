// Gives a button its click sound: put on a button's object, it has every click of that
// button play the sound controller's button clip. Without a sound controller (tests, tools)
// the click is silent; the button works the same either way.
#pragma once

#include "platform/engine/Component.h"

namespace engine {
class Button;
}

namespace game {

class PlaySoundOnClick final : public engine::Component {
public:
    engine::Button* button = nullptr;  // the button on this object, found on creation

protected:
    void Awake() override;
};

}  // namespace game
