/*
 * Runs one count-down per switch-on as a sequence: OnEnable starts it, OnDisable stops it, and
 * when it runs out the chosen action is carried out.
 */
#include "game/kinematics/AutoInvisible.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/ObjectPool.h"

namespace game {

void AutoInvisible::OnEnable() { countdown_ = StartSequence(IEAutoInvisible()); }

void AutoInvisible::OnDisable() {
    if (countdown_) StopSequence(countdown_);
    countdown_ = {};
}

engine::Sequence AutoInvisible::IEAutoInvisible() {
    if (ignoreTimeScale) {
        co_await engine::WaitForSecondsRealtime(timeOut);
    } else {
        co_await engine::WaitForSeconds(timeOut);
    }
    // Cleared before the action because switching the object off runs OnDisable, which would
    // otherwise stop the very sequence that is still executing here.
    countdown_ = {};
    DoAction();
}

void AutoInvisible::DoAction() {
    switch (Action) {
        case ACTION_INVISIBLE::DISABLE:
            gameObject().SetActive(false);
            return;
        case ACTION_INVISIBLE::DESTROY:
            gameObject().Destroy();
            return;
        case ACTION_INVISIBLE::DESPAWN:
            engine().pool().Return(gameObject());
            return;
    }
    // Only a number outside the enum gets here, as each named action returns above.
    engine::Log::Error("AutoInvisible on \"", gameObject().name(), "\": unknown action ", static_cast<int>(Action),
                       ", the object is switched off");
    gameObject().SetActive(false);
}

}  // namespace game
