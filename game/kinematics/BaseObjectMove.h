// The turner: a body that runs into a wall walks back the other way. Walking items (and
// anything else that should bounce between walls) carry it beside their kinematic body;
// kinds that need more override the virtual hooks. A component of the moving object.
#pragma once

#include "game/kinematics/Event.h"
#include "platform/engine/Component.h"

namespace game {

class BaseObjectController;

class BaseObjectMove : public engine::Component {
public:
    // The object's own body; when the template leaves it empty, the body on the same object
    // is taken on creation. Not owned.
    BaseObjectController* baseObjectController = nullptr;

    // The body met a wall in this frame: reverse it.
    virtual void OnCollidingVertical();
    // The body landed. Nothing by default.
    virtual void OnCollidingBottom() {}

protected:
    void Awake() override;

private:
    EventSubscription wallSubscription_;
    EventSubscription landingSubscription_;
};

}  // namespace game
