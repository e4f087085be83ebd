/*
 * Closes the panel and restarts time, called by the base class's start-button listener.
 */
#include "game/gameplay/PanelBoostItemRevive.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace game {

void PanelBoostItemRevive::OnClickStart() {
    gameObject().SetActive(false);
    engine().time().SetTimeScale(1.0f);
}

}  // namespace game
