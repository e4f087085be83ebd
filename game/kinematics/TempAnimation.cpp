#include "game/kinematics/TempAnimation.h"

#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace game {

void TempAnimation::Awake() {
    // The animator on this object plays the clip and lives exactly as long as this does, so
    // the handler never outlives its target.
    if (auto* own = gameObject().GetComponent<engine::Animator>())
        own->SetEventHandler("NotSwimming", [this] { NotSwimming(); });
}

void TempAnimation::NotSwimming() {
    if (anim == nullptr) {
        engine::Log::Error("TempAnimation on \"", gameObject().name(),
                           "\": no anim set, \"isSwimming\" stays as it is");
        return;
    }
    anim->SetBool("isSwimming", false);
}

}  // namespace game
