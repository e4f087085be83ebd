// Ends an effect or decoration a while after it appears: each time its object is switched on
// it counts down `timeOut` and then switches the object off, destroys it or hands it back to
// the object pool. Set on object templates; nothing else calls it.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Sequence.h"

namespace game {

// What becomes of the object when its time is up.
enum class ACTION_INVISIBLE { DISABLE = 0, DESTROY = 1, DESPAWN = 2 };

class AutoInvisible final : public engine::Component {
public:
    float timeOut = 0.0f;  // seconds after each switch-on
    ACTION_INVISIBLE Action = ACTION_INVISIBLE::DISABLE;
    // Count real time, so the object goes on schedule while the game is paused.
    bool ignoreTimeScale = false;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Sequence IEAutoInvisible();
    void DoAction();

    // The count-down of the current switch-on; a component switched off and on again while
    // its object stays active must not leave the old one running.
    engine::SequenceId countdown_;
};

}  // namespace game
