/*
 * Restarts a timed glow on each hit and lets the per-frame update dim it until its object is
 * switched off.
 */
#include "game/gameplay/HurtFlash.h"

#include <algorithm>

#include "game/data/DataManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"

namespace game {

void HurtFlash::Flash() {
    if (!DataManager::Flashes()) return;
    left_ = kSeconds;
    Show(kStartAlpha);
}

void HurtFlash::Update() {
    if (left_ <= 0.0f) return;
    left_ = std::max(0.0f, left_ - engine().time().unscaledDeltaTime());
    // Fades fast at first, then lingers a little.
    const float share = left_ / kSeconds;
    // Squaring the share drops brightness early: at half time 0.85 * 0.5 * 0.5 gives about 0.21.
    Show(kStartAlpha * share * share);
}

void HurtFlash::Show(float alpha) {
    if (glow == nullptr) return;
    glow->color.a = alpha;
    glow->gameObject().SetActive(alpha > 0.0f);
}

}  // namespace game
